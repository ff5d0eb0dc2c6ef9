// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/RegFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tallowin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const RegFile::ParseResult first = RegFile::parse(input);
    // A file the programs write must read back as exactly what they wrote.
    const RegFile::ParseResult second = RegFile::parse(RegFile::serialize(first.values));
    if (second.unreadableLines != 0 || second.values != first.values)
        std::abort();
    return 0;
}
