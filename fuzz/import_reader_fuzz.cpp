// Feeds arbitrary bytes to the import reader for each of the five layouts: it
// must answer rows or a failure, never crash, hang or read out of bounds.
#include "domain/imports/import_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const ImportKind kind : {ImportKind::clients, ImportKind::products, ImportKind::families,
                                  ImportKind::brands, ImportKind::prices}) {
        const ImportResult result = ImportReader::read(kind, bytes);
        if (result.failure && result.rowCount() != 0)
            __builtin_trap(); // a refused file never hands rows over
    }
    return 0;
}
