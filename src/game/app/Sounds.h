/// Which file or resource stands behind each sound id.
#pragma once

namespace vuzido {

void registerSounds();

} // namespace vuzido
