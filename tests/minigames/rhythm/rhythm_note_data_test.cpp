/*
 * Parses small charts from JSON text and checks which are accepted and which defaults fill the
 * gaps. A chart with one bad note is refused as a whole.
 */
#include "minigames/rhythm/rhythm_note_data.h"

#include <gtest/gtest.h>

using Tuvani::Velvetpaw::RhythmNoteData;

TEST(RhythmChart, MissingKeysAreZeroAndStrangeOnesIgnored) {
    const auto chart =
        RhythmNoteData::Parse(R"({"by": "me", "noteList": [{"time": 2000.5, "length": 239.9}, {"line": 2}]})");
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->noteList.size(), 2u);
    EXPECT_EQ(chart->noteList[0].time, 2000.5f);
    EXPECT_EQ(chart->noteList[0].ItemCount(), 1);
    EXPECT_EQ(chart->noteList[1].ItemCount(), 0);
    EXPECT_EQ(chart->noteList[1].line, 2);
}

TEST(RhythmChart, WhatCannotBePlayedIsRefused) {
    for (const char* text : {"", "{", "[]", R"({"noteList": [7]})", R"({"noteList": [{"time": "soon"}]})",
                             R"({"noteList": [{"line": 3}]})", R"({"noteList": [{"line": -1}]})"}) {
        EXPECT_FALSE(RhythmNoteData::Parse(text)) << text;
    }
}
