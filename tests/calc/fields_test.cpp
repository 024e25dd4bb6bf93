#include <gtest/gtest.h>

#include <string>

#include "calc/fields.h"

using calc::Field;

namespace {

// The in-memory holder keeps what it read; it must never give a value its text no longer holds.
TEST(MemoryFields, ReadsAgainWhenTheTextOrTheSeparatorsChange) {
    calc::MemoryFields f;
    f.set_text(Field::ein_hub, "41,4");
    EXPECT_EQ(f.zahl(Field::ein_hub, calc::deutsch), 41.4L);
    EXPECT_EQ(f.zahl(Field::ein_hub, calc::deutsch), 41.4L);
    EXPECT_FALSE(f.zahl(Field::ein_hub, calc::englisch).has_value());  // "," is T
    EXPECT_EQ(f.zahl(Field::ein_hub, calc::deutsch), 41.4L);
    f.set_text(Field::ein_hub, "44");
    EXPECT_EQ(f.zahl(Field::ein_hub, calc::deutsch), 44.0L);
    f.set_text(Field::ein_hub, "");
    EXPECT_FALSE(f.zahl(Field::ein_hub, calc::deutsch).has_value());
    // Only the field set is read anew; a copy keeps its own texts.
    f.set_text(Field::ein_bohr, "38");
    const calc::MemoryFields copy = f;
    f.set_text(Field::ein_bohr, "39");
    EXPECT_EQ(copy.zahl(Field::ein_bohr, calc::deutsch), 38.0L);
    EXPECT_EQ(f.zahl(Field::ein_bohr, calc::deutsch), 39.0L);
    EXPECT_EQ(f.zahl(Field::kolbenstand, calc::deutsch), 0.0L);  // the start text
}

}  // namespace
