#pragma once

#include "platform/forms/web_application.h"
#include "platform/isapi/extension.h"

namespace lumvaro {

/// Hands the web server's request to `application`, and its answer back.
void ServeIsapiRequest(WebApplication& application, const ExtensionControlBlock& block);

} // namespace lumvaro
