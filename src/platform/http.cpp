/*
 * Escapes and unescapes query values with libcurl, giving an empty string when it fails.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <memory>

namespace grove::platform {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string EscapeQueryValue(std::string_view value) {
    if (value.empty()) return {};  // A length of 0 would ask libcurl to look for a terminator.
    const CurlText text(curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    return text ? text.get() : "";
}

std::string UnescapeQueryValue(std::string_view value) {
    if (value.empty()) return {};
    int size = 0;
    const CurlText text(curl_easy_unescape(nullptr, value.data(), static_cast<int>(value.size()), &size), curl_free);
    // The size is passed because decoded text may hold a zero byte: a%00b is 3 bytes, but would be
    // cut to 1 without it.
    return text ? std::string(text.get(), size) : "";
}

}  // namespace grove::platform
