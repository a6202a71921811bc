// Fuzz target: parse, bind and emit must end every input with a plan or an
// error pointing into the text, never a crash. The catalog is held in memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/tsql/Catalog.h"
#include "platform/tsql/Translator.h"
#include "platform/tsql/fuzz/FuzzText.h"

namespace {

tqx::tsql::Catalog& FuzzCatalog()
{
    static tqx::tsql::Catalog* catalog = [] {
        auto* c = new tqx::tsql::Catalog(nullptr);
        using tqx::tsql::SqlType;
        struct Def {
            const char* table;
            const char* columns[4];
            SqlType types[4];
        };
        const Def defs[] = {
            {"t", {"a", "b", "c", "d"}, {SqlType::Int, SqlType::VarChar, SqlType::Money, SqlType::DateTime}},
            {"u", {"a", "e", "f", "g"}, {SqlType::Int, SqlType::Bit, SqlType::Numeric, SqlType::NVarChar}},
        };
        for (const Def& d : defs) {
            tqx::tsql::CatalogTable t;
            t.name = d.table;
            for (int i = 0; i < 4; ++i) {
                tqx::tsql::CatalogColumn col;
                col.name = d.columns[i];
                col.type.type = d.types[i];
                col.type.size = 20;
                col.attnum = static_cast<int16_t>(i + 1);
                t.columns.push_back(col);
            }
            c->Add(t);
        }
        return c;
    }();
    return *catalog;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring text = tqx::tsql::fuzz::FuzzText(data, size);
    tqx::tsql::Translation plan;
    tqx::tsql::SqlMessage error;
    if (!tqx::tsql::Translate(text, FuzzCatalog(), plan, error) && error.offset > text.size())
        __builtin_trap();
    return 0;
}
