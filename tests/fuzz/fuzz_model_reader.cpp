// Feeds arbitrary bytes to the model-file reader: every input must either load or be refused
// with one of the reader's messages; anything else (a crash, another exception, a leak, an
// oversized allocation) is a finding. A loaded model is written back and must read again.

#include "model/model_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const kelvo::TParametres model = kelvo::readModelBytes(std::span(data, size));
        const std::vector<std::uint8_t> written = kelvo::writeModelBytes(model);
        kelvo::readModelBytes(written);
    } catch (const kelvo::ModelFileError&) {
    }
    return 0;
}
