/*
 * Fetches an address with one blocking libcurl request whose body Receive gathers, and
 * percent-encodes text for use in addresses.
 */
#include "engine/services/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace
{
constexpr long MostSeconds = 30;
constexpr long MostRedirects = 5;
constexpr size_t MostBytes = 4 << 20;

size_t Receive(char* i_Bytes, size_t, size_t i_Count, void* io_Body)
{
    auto& body = *static_cast<std::string*>(io_Body);
    body.append(i_Bytes, i_Count);
    // Returning fewer bytes than were given makes curl abort the transfer, so an endless answer
    // can't fill the memory.
    return body.size() <= MostBytes ? i_Count : 0;
}
}

std::optional<std::string> Http::Get(const std::string& i_Address, std::string& o_Failure)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    char detail[CURL_ERROR_SIZE] = {};
    CURLcode result = request ? CURLE_OK : CURLE_FAILED_INIT;
    const auto set = [&](CURLoption i_Option, auto i_Value) {
        // After the first failure the remaining options are skipped, and the request is never
        // sent.
        if (result == CURLE_OK)
            result = curl_easy_setopt(request.get(), i_Option, i_Value);
    };
    set(CURLOPT_URL, i_Address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MostRedirects);
    set(CURLOPT_TIMEOUT, MostSeconds);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_ERRORBUFFER, detail);
    set(CURLOPT_WRITEFUNCTION, Receive);
    set(CURLOPT_WRITEDATA, &body);
    if (result == CURLE_OK)
        result = curl_easy_perform(request.get());
    if (result == CURLE_OK)
        return body;

    // Size is checked first, because curl would only report a failed write. Its detailed message
    // comes next, and the general text for the code if that is empty.
    o_Failure = body.size() > MostBytes ? "the answer is too large" : *detail ? detail : curl_easy_strerror(result);
    return std::nullopt;
}

std::string Http::Escape(std::string_view i_Text)
{
    // Works byte by byte, so UTF-8 letters are encoded too: "a b" becomes "a%20b" and "é" becomes
    // "%C3%A9".
    std::string escaped;
    // Dots too, or ".." would climb the path.
    for (const unsigned char each : i_Text)
        escaped += (each < 128 && std::isalnum(each)) || each == '-' || each == '_' ? std::string(1, char(each))
                                                                                    : fmt::format("%{:02X}", each);
    return escaped;
}
