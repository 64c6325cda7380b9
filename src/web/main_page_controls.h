#pragma once

#include "platform/forms/form.h"

namespace lumvaro {

/// What the page shows, and where. `TformMain` gives it its behaviour.
struct MainPageControls : Form {
    // A control's tag says what the print layout does with it.
    static constexpr int Shared = 0;  // moves up
    static constexpr int Entry = 10;  // is hidden
    static constexpr int Print = 100; // is shown

    static constexpr ControlFont Bold = {.bold = true};
    static constexpr ControlFont Caption = {.color = 0x0000FF};
    static constexpr ControlFont PlainRed = {.color = 0xFF0000};
    static constexpr ControlFont BoldRed = {.color = 0xFF0000, .bold = true};
    static constexpr ControlFont Credit = {.color = 0xFF0000, .bold = true, .italic = true};
    static constexpr ControlFont CreditLink = {.color = 0x0000A0, .bold = true, .italic = true};

    static constexpr char NoChartText[] = "....";

    MainPageControls() : Form("Lumvaro", 750, 778) {}

    // The columns are those of `ControlProperties`:
    // name, tag, {left, top, width, height}, tab order, font, title, hint, visible.
    // clang-format off

    // The date and the time.
    Edit     IWEdit4{*this,      {"IWEdit4",      Entry, { 13,  15,  61, 23},  6, Bold, "Year"}, "2006"};
    ComboBox IWComboBox1{*this,  {"IWComboBox1",  Entry, {100,  15,  74, 21},  1, Bold, "Month"},
        {"Jan", "Feb", "Mar", "Apr", "May", "June", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}, 9};
    Edit     IWEdit2{*this,      {"IWEdit2",      Entry, {187,  16,  38, 23},  0, Bold, "Day"}, "1"};
    Label    IWLabel2{*this,     {"IWLabel2",     Entry, {268,  19,  95, 16}, {}, Caption}, "Time (HH:MM)"};
    Edit     IWEdit3{*this,      {"IWEdit3",      Entry, {359,  16,  60, 21},  2, Bold, "Time"}, "9:00"};
    ComboBox IWComboBox8{*this,  {"IWComboBox8",  Entry, {423,  16,  63, 21},  9, Bold, "AM or PM"},
        {"AM", "PM"}, 0};

    // The atlas. Changes are handled in this order.
    Label    IWLabel3{*this,     {"IWLabel3",     Entry, { 10,  55,  48, 16}, {}, Caption}, "Region"};
    ComboBox IWComboBox2{*this,  {"IWComboBox2",  Entry, { 55,  53, 114, 21},  3, Bold, "Region"}};
    Label    IWLabel4{*this,     {"IWLabel4",     Entry, {205,  55,  49, 16}, {}, Caption}, "Country"};
    ComboBox IWComboBox3{*this,  {"IWComboBox3",  Entry, {254,  53, 125, 21},  4, Bold, "Country"}};
    Label    IWLabel5{*this,     {"IWLabel5",     Entry, {415,  53,  36, 16}, {}, Caption}, "Town"};
    ComboBox IWComboBox4{*this,  {"IWComboBox4",  Entry, {452,  52, 121, 21},  5, Bold, "Town"}};

    // The place and its zone, as packed values. The second side of each is the negative one.
    Edit     IWEdit1{*this,      {"IWEdit1",      Entry, { 10,  82,  55, 21}, 10, Bold, "Latitude"}, "40.43"};
    ComboBox IWComboBox12{*this, {"IWComboBox12", Entry, { 76,  82,  41, 21}, 11, Bold, "Side of the latitude"},
        {"N", "S"}, 0};
    Label    IWLabel6{*this,     {"IWLabel6",     Entry, {120,  84,  52, 16}, {}, Caption}, "deg.min"};
    Edit     IWEdit6{*this,      {"IWEdit6",      Entry, {195,  82,  55, 21}, 12, Bold, "Longitude"}, "74.00"};
    ComboBox IWComboBox13{*this, {"IWComboBox13", Entry, {261,  82,  42, 21}, 13, Bold, "Side of the longitude"},
        {"E", "W"}, 1};
    Label    IWLabel1{*this,     {"IWLabel1",     Entry, {321,  85,  71, 16}, {}, Caption}, "Time Zone"};
    Edit     IWEdit7{*this,      {"IWEdit7",      Entry, {395,  82,  52, 21}, 14, Bold, "Time Zone"}, "5"};
    ComboBox IWComboBox14{*this, {"IWComboBox14", Entry, {458,  82,  48, 21}, 15, Bold, "Side of the time zone"},
        {"E", "W"}, 1};

    // The picture that is wanted.
    Label    IWLabel7{*this,     {"IWLabel7",     Entry, {109, 127,  71, 16}, {}, Caption}, "Image size"};
    ComboBox IWComboBox5{*this,  {"IWComboBox5",  Entry, {189, 124,  83, 25},  8, Bold, "Image size"},
        {"600 x 300", "900 x 450", "1200x600", "3600x1800"}, 2};
    Label    IWLabel8{*this,     {"IWLabel8",     Entry, {111, 154,  66, 16}, {}, Caption}, "Lines kind"};
    ComboBox IWComboBox6{*this,  {"IWComboBox6",  Entry, {189, 153, 193, 21}, 18, Bold, "Lines kind"},
        {"Conjunction Asc/Dsc", "Rise/Set points"}, 1};
    Button   IWButton1{*this,    {"IWButton1",    Entry, {390, 121, 177, 57},  7, BoldRed, {}, "Calculate Chart"},
        "Calculate!"};

    // The print layout: its switch, the credit line and link, and a line for a name.
    CheckBox IWCheckBox1{*this,  {"IWCheckBox1", Shared, {416, 184, 121, 21}, 16, Bold}, "to Print"};
    TextBox  IWRectangle2{*this, {"IWRectangle2", Print, {  6,   3, 349, 21}, {}, Credit, {}, {}, false},
        TextBox::Alignment::Left};
    Link     IWURL1{*this,       {"IWURL1",       Print, {370,   2, 153, 17}, {}, CreditLink, {}, {}, false}};
    Edit     IWEdit5{*this,      {"IWEdit5",      Print, { 28,  26, 343, 23}, 17, Bold, "Name to print", {}, false},
        "Your Name"};

    // The answer: the chart's local date and time, the legend of the badges, and the picture.
    TextBox  IWRectangle1{*this, {"IWRectangle1", Shared, { 12, 221, 196, 23}, {}, PlainRed},
        TextBox::Alignment::Centre, NoChartText};
    Label    IWLabel9{*this,     {"IWLabel9",     Shared, {222, 225, 256, 16}, {}, Bold, {}, {}, false},
        "Red-Asc/Dsc  White -MC  Aqua-IC"};
    Image    IWImageFile1{*this, {"IWImageFile1", Shared, { 11, 248, 457, 419}, {}, {},
        "World map of where each body was rising, setting, culminating and anti-culminating", {}, false}};

    // clang-format on
};

} // namespace lumvaro
