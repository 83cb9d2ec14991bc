/// Starts the services of an installed application, and knows whether it is out of date.
#pragma once

#include "game/data/Config.h"

namespace vuzido {

namespace Descriptor {

/// The installed application's version. It and the web version come from one source, so they cannot disagree.
inline constexpr std::string_view version = Config::WEB_VERSION;

} // namespace Descriptor

namespace NativeUtils {

void initializeNativeServices();
/// Whether the server's current version is newer than this application's. A web page is always up to date.
bool needToUpdate(std::string_view lastVersion);

} // namespace NativeUtils

} // namespace vuzido
