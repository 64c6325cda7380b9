/*
 * Walks a formula byte by byte, once to collect the points it uses and once to add up its value.
 * Both passes share one test for a point byte. The evaluation also gathers quoted text into
 * literals and keeps a running sign and sum.
 */
#include "engine/point_formula.h"

#include <string>

#include "core/number_reading.h"
#include "core/packed.h"
#include "engine/angles.h"
#include "engine/no_value.h"

namespace lumvaro {
namespace {

bool IsPoint(char byte) {
    // A code such as 0xFA is negative where char is signed, and without the cast would pass as a
    // point.
    return static_cast<unsigned char>(byte) < PointCount;
}

/// The text between two quotes of one kind.
class Literal {
public:
    bool IsOpen() const { return open_; }

    void Offer(char byte) {
        if (open_) text_ += byte;
    }

    /// Meets a quote. Gives the angle in degrees when that closes a number, and otherwise 0.
    double Toggle() {
        double packed = 0;
        StrToDoubleComma(text_, packed);
        text_.clear();
        open_ = !open_;
        return PackedToDecimal(packed);
    }

private:
    bool open_ = false;
    std::string text_;
};

double TropicalYearsSince2000(Instant instant) {
    // The divisor is a tropical year in centuries, the unit of an instant. The result is negative
    // before 2000.
    return (instant - DateToCenturies(2000, 1, 1, 0)) / (DaysPerTropicalYear * CenturiesPerDay);
}

} // namespace

PointSet FormulaPointSet(std::string_view formula) {
    PointSet points;
    bool quoted = false;
    for (const char byte : formula) {
        if (byte == FormulaRateQuote || byte == FormulaAngleQuote) quoted = !quoted;
        if (!quoted && IsPoint(byte)) points.set(byte);
    }
    return points;
}

double EvalFormula(std::string_view formula, const PointValues& longitudes, Instant instant) {
    double sum = 0;
    double sign = 1;
    Literal angle;
    Literal rate;
    for (const char byte : formula) {
        if (byte == FormulaPlus || byte == FormulaMinus) {
            sign = byte == FormulaPlus ? 1 : -1;
        } else if (byte == FormulaAngleQuote) {
            sum += sign * angle.Toggle();
        } else if (byte == FormulaRateQuote) {
            sum += sign * rate.Toggle() * TropicalYearsSince2000(instant);
        } else if (angle.IsOpen() || rate.IsOpen()) {
            angle.Offer(byte);
            rate.Offer(byte);
        } else if (IsPoint(byte)) {
            // Adding the marker would leave a plausible angle: 1e10 reduced by 360 is 280.
            if (!Known(longitudes[byte])) return NoValue;
            sum += sign * longitudes[byte];
        }
    }
    // Sun 100 plus Moon 50 minus Mercury 200 sums to -50, which becomes 310.
    return ModReal(360, sum);
}

} // namespace lumvaro
