// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <gtest/gtest.h>

#include "admin/rules/grade_reading.h"
#include "store/json.h"

using namespace plumora;

// Checks how typed text becomes a grade record: first the scale alone, then the whole record as
// JSON, then the message for each refusal. build_admin_grade gives either a grade or an error
// text, and the tests look at the side they expect.
TEST(GradeReading, Scales) {
    const struct {
        const char* text;
        // Empty means the text is no usable whole number; 99999999999999999999 exceeds 64 bits and
        // is refused, not clipped. Zero and -20 are read here, and it is build_admin_grade that
        // turns them down.
        std::optional<std::int64_t> scale;
    } cases[] = {
        {"20", 20},
        {" 20 ", 20},
        {"+20", 20},
        {"-20", -20},
        {"0", 0},
        {"020", 20},
        {"20.0", std::nullopt},
        {"20,0", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"2e1", std::nullopt},
        {"vingt", std::nullopt},
        {"+-2", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"- 2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_grade_scale(c.text), c.scale);
    }
}

TEST(GradeReading, TheRecordIsWrittenInItsOrderWithARealValueAndAWholeScale) {
    const GradeEntry entry = build_admin_grade("05/03/2025", "15", "20", " 1 ", " maths ");
    ASSERT_TRUE(entry.grade);
    // A coefficient of 1 leaves no "coef" member, and the blanks around the subject are kept
    // although those around the coefficient are ignored.
    EXPECT_EQ(json::write(entry.grade->write()),
              "{\n  \"date\": \"05/03/2025\",\n  \"value\": 15.0,\n  \"scale\": 20,\n"
              "  \"subject\": \" maths \"\n}");
    // The decimal comma is accepted on input, but the record holds 2.5 with a point, and "coef"
    // comes last.
    const GradeEntry weighted = build_admin_grade("05/03/2025", "15", "20", "2,5", "Maths");
    ASSERT_TRUE(weighted.grade);
    EXPECT_EQ(json::write(weighted.grade->write()),
              "{\n  \"date\": \"05/03/2025\",\n  \"value\": 15.0,\n  \"scale\": 20,\n"
              "  \"subject\": \"Maths\",\n  \"coef\": 2.5\n}");
    // A value above its scale, 25 out of 20, is accepted, and so is an empty subject.
    const GradeEntry above = build_admin_grade("05/03/2025", "25", "20", "1", "");
    ASSERT_TRUE(above.grade);
    EXPECT_EQ(*above.grade->write().find("value"), json::Value(25.0));
    EXPECT_EQ(*above.grade->write().find("subject"), json::Value(""));
}

// Each case spoils a single field, so its message can come from that field only. "1e999" is well
// formed but too large for a double, and "2,3" is refused although it lies between the two bounds
// its message names.
TEST(GradeReading, RefusedEntriesSayWhy) {
    const struct {
        const char* value;
        const char* scale;
        const char* coef;
        const char* error;
    } cases[] = {
        {"", "20", "1", "La note est vide : saisissez un nombre."},
        {" \t", "20", "1", "La note est vide : saisissez un nombre."},
        {"quinze", "20", "1", "La note « quinze » n'est pas un nombre."},
        {"1e999", "20", "1", "La note « 1e999 » n'est pas un nombre."},
        {"15", "20.0", "1", "Le barème « 20.0 » n'est pas un nombre entier utilisable."},
        {"15", "", "1", "Le barème est vide : saisissez un nombre entier."},
        {"15", "0", "1", "Le barème doit être un nombre entier supérieur à zéro."},
        {"15", "-20", "1", "Le barème doit être un nombre entier supérieur à zéro."},
        {"15", "20", "", "Veuillez entrer un coefficient entre 0,25 et 10."},
        {"15", "20", "0", "Veuillez entrer un coefficient entre 0,25 et 10."},
        {"15", "20", "2,3", "Veuillez entrer un coefficient entre 0,25 et 10."},
        {"15", "20", "deux", "Veuillez entrer un coefficient entre 0,25 et 10."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.scale + " coef " + c.coef);
        const GradeEntry entry = build_admin_grade("05/03/2025", c.value, c.scale, c.coef, "Maths");
        EXPECT_FALSE(entry.grade);
        EXPECT_EQ(entry.error, c.error);
    }
}
