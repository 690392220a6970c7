// Feeds arbitrary text to the JSON model reader, as a model written by hand would come: every
// input must either load or be refused with a JSON syntax error or one of the reader's
// messages; anything else (a crash, another exception, a leak, an oversized allocation) is a
// finding. A loaded model is written back to JSON, which must read again to the same JSON.

#include "model/model_json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(data, data + size);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    try {
        const nlohmann::ordered_json written = kelvo::modelToJson(kelvo::modelFromJson(json));
        if (kelvo::modelToJson(kelvo::modelFromJson(written)) != written)
            std::abort();
    } catch (const kelvo::ModelJsonError&) {
    }
    return 0;
}
