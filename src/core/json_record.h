#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace grove {

/// Reads a plain record that has a `from_json`. Throws std::invalid_argument with the reason.
template <class Record>
Record ParseRecord(std::string_view json) {
    try {
        return nlohmann::json::parse(json).get<Record>();
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

}  // namespace grove
