/// Which class stands behind each page and popup id.
#pragma once

namespace vuzido {

void registerScreens();

} // namespace vuzido
