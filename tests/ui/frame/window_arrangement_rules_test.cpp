/*
 * Checks two window placement rules with worked sizes. cascadePlaces lays a number of windows in
 * steps of a fixed offset inside an area, giving every window the same size. newWindowPlace puts a
 * new window one step below and right of the window behind it, going back to the corner when it
 * would pass an edge.
 */
#include "ui/frame/window_arrangement_rules.h"

#include <gtest/gtest.h>

#include <optional>

namespace kelvo::ui {
namespace {

TEST(CascadePlaces, WindowsShareTheAreaLessTheRoomOfTheCascade)
{
    // With 3 windows and a step of 30, each window is the area less two steps: 1000 − 60 = 940 by
    // 700 − 60 = 640. A single window takes the whole area, and zero windows give an empty list.
    EXPECT_EQ(
        cascadePlaces(3, 1000, 700, 30),
        (std::vector<TWindowPlace>{{0, 0, 940, 640}, {30, 30, 940, 640}, {60, 60, 940, 640}}));
    EXPECT_EQ(cascadePlaces(1, 1000, 700, 30), (std::vector<TWindowPlace>{{0, 0, 1000, 700}}));
    EXPECT_TRUE(cascadePlaces(0, 1000, 700, 30).empty());
}

TEST(CascadePlaces, ManyWindowsKeepThreeFifthsOfTheAreaAndStartAgainAtTheCorner)
{
    // With 30 windows, the size is held at three fifths of 1000 by 700, which is 600 by 420.
    const std::vector<TWindowPlace> places = cascadePlaces(30, 1000, 700, 30);
    ASSERT_EQ(places.size(), 30u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TWindowPlace& place = places[i];
        EXPECT_EQ(place.width, 600);
        EXPECT_EQ(place.height, 420);
        EXPECT_LE(place.x + place.width, 1000) << "window " << i;
        EXPECT_LE(place.y + place.height, 700) << "window " << i;
        // Each title bar shows below the one of the window behind it.
        if (i > 0 && place.y != 0) {
            EXPECT_EQ(place.y, places[i - 1].y + 30) << "window " << i;
        }
    }
    // 1 + (700 - 420) / 30 = 10 windows down the diagonal, then back to the corner.
    EXPECT_EQ(places[9].y, 270);
    // Window 10 would reach 300 + 420 = 720, past 700, so it goes back to the corner.
    EXPECT_EQ(places[10].y, 0);
}

TEST(NewWindowPlace, InFrontOfTheActiveWindowAndInsideTheArea)
{
    struct Case {
        const char* what;
        std::optional<TWindowPlace> behind;
        int areaWidth;
        int areaHeight;
        TWindowPlace expected;
    };
    // Every case asks for 760 by 520 with a step of 30. 50 + 30 + 520 = 600 fits inside 700, while
    // 160 + 30 + 520 = 710 and 420 + 30 + 760 = 1210 pass the bottom and the right edge. A 600 by
    // 400 area caps the size, and an area of 0 by 0 gets only the step.
    const Case cases[] = {
        {"first window", std::nullopt, 1200, 700, {0, 0, 760, 520}},
        {"a step below the active one",
         TWindowPlace{100, 50, 760, 520},
         1200,
         700,
         {130, 80, 760, 520}},
        {"back to the corner rather than past the bottom",
         TWindowPlace{100, 160, 760, 520},
         1200,
         700,
         {0, 0, 760, 520}},
        {"back to the corner rather than past the right edge",
         TWindowPlace{420, 0, 760, 520},
         1200,
         700,
         {0, 0, 760, 520}},
        {"no larger than the area", TWindowPlace{0, 0, 600, 400}, 600, 400, {0, 0, 600, 400}},
        {"area not laid out yet", TWindowPlace{0, 0, 760, 520}, 0, 0, {30, 30, 760, 520}},
    };
    // Each failure is tagged with the case's description.
    for (const Case& c : cases)
        EXPECT_EQ(newWindowPlace(c.behind, 760, 520, c.areaWidth, c.areaHeight, 30), c.expected)
            << c.what;
}

} // namespace
} // namespace kelvo::ui
