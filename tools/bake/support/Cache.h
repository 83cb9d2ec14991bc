/// Keeps what was baked under a digest of what it was baked from. Any number of bakers may share one folder.
#pragma once

#include "bake/support/Files.h"

#include <functional>

namespace vuzido::bake {

std::string digest(std::string_view bytes);

class Cache final {
public:
    explicit Cache(fs::path folder) : _folder(std::move(folder)) {}

    /// The bytes kept for this recipe, which must tell everything that they depend on; `make` gives them at first.
    std::string get(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    fs::path _folder;
};

} // namespace vuzido::bake
