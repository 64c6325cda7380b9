/*
 * Gives the web application its fixed settings, among them a session timeout of ten minutes and a
 * history that is switched off.
 */
#pragma once

#include "platform/forms/web_application.h"

namespace lumvaro {

struct TIWServerController : ServerControllerBase {
    TIWServerController()
        : ServerControllerBase{
              .AppName = "MyIWApp",
              .Description = "My Intraweb Application",
              .ExecCmd = "EXEC",
              .SessionTimeout = std::chrono::minutes(10),
              .HistoryEnabled = false,
          } {}
};

} // namespace lumvaro
