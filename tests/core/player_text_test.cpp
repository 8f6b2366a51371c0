#include "core/player_text.h"

#include <gtest/gtest.h>

#include <string>

namespace discora {
namespace {

TEST(PlayerTextTest, FillInPlacesEachValueWhereTheTextNamesIt) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> values;
        const char* expected;
    };
    const Case cases[] = {
        {"Moving at : (row %1,column %2)", {"3", "7"}, "Moving at : (row 3,column 7)"},
        // A translation may name the values in another order.
        {"(Spalte %2, Reihe %1)", {"3", "7"}, "(Spalte 7, Reihe 3)"},
        // A value is placed as it is, even one that looks like a placeholder itself.
        {"The move %1 (\"%2\") cannot be read.",
         {"4", "%1x"},
         "The move 4 (\"%1x\") cannot be read."},
        // A % that names no value stays.
        {"100 % sure, %3 and %", {"a"}, "100 % sure, %3 and %"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FillIn(c.text, c.values), c.expected);
    }
}

std::string Shouting(const char* context, const char* english) {
    return std::string(context) + ":" + english + "!";
}

TEST(PlayerTextTest, TrIsEnglishUntilATranslatorIsInstalledAndAfterItIsRemoved) {
    EXPECT_EQ(Tr("Rules", "Blacks turn..."), "Blacks turn...");
    SetTextTranslator(&Shouting);
    EXPECT_EQ(Tr("Rules", "Blacks turn..."), "Rules:Blacks turn...!");
    EXPECT_EQ(Tr("Tutor", std::string_view("Next")), "Tutor:Next!");
    SetTextTranslator(nullptr);
    EXPECT_EQ(Tr("Rules", "Blacks turn..."), "Blacks turn...");
}

}  // namespace
}  // namespace discora
