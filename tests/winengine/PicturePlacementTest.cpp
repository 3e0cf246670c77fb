#include "winengine/PicturePlacement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace {

using surprise::Area;
using surprise::Pixels;

struct PlaceCase {
    const char* Name;
    Area Available; // device pixels
    double Scale;
    int Width;
    int Height;
    Area Shown;
    bool Smooth;
};

TEST(PlacePicture, LogicalSizeCentredAndFittedToTheAvailableArea) {
    const PlaceCase cases[] = {
        {"100 %", {0, 0, 800, 600}, 1.0, 120, 90, {340, 255, 120, 90}, false},
        {"200 %: the same share of the screen",
         {0, 0, 1600, 1200},
         2.0,
         120,
         90,
         {680, 510, 240, 180},
         false},
        {"300 %", {0, 0, 2400, 1800}, 3.0, 120, 90, {1020, 765, 360, 270}, false},
        {"150 %", {0, 0, 1200, 900}, 1.5, 120, 90, {510, 382, 180, 135}, true},
        {"125 %, rounded", {0, 0, 1000, 750}, 1.25, 121, 91, {424, 318, 151, 114}, true},
        {"below a panel", {0, 32, 800, 568}, 1.0, 120, 90, {340, 271, 120, 90}, false},
        {"exactly the screen", {0, 0, 800, 600}, 1.0, 800, 600, {0, 0, 800, 600}, false},
        {"a photograph on a large screen",
         {0, 0, 2560, 1600},
         1.0,
         4000,
         3000,
         {213, 0, 2133, 1600},
         true},
        {"wide", {0, 0, 800, 600}, 1.0, 1600, 300, {0, 225, 800, 150}, true},
        {"tall", {0, 0, 800, 600}, 1.0, 300, 1200, {325, 0, 150, 600}, true},
        {"half: a fraction, not a whole factor",
         {0, 0, 400, 300},
         1.0,
         800,
         600,
         {0, 0, 400, 300},
         true},
        {"fits at 100 % but not at 200 %",
         {0, 0, 1600, 1200},
         2.0,
         1000,
         500,
         {0, 200, 1600, 800},
         true},
        {"a second screen", {1920, 0, 1280, 1024}, 1.0, 100, 100, {2510, 462, 100, 100}, false},
        {"one pixel of a huge side stays", {0, 0, 800, 600}, 1.0, 30000, 1, {0, 299, 800, 1}, true},
        {"no screen known: not fitted", {0, 0, 0, 0}, 2.0, 10, 10, {-10, -10, 20, 20}, false},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const surprise::Placement placed =
            surprise::PlacePicture(c.Available, c.Scale, c.Width, c.Height);
        EXPECT_EQ(placed.Shown.X, c.Shown.X);
        EXPECT_EQ(placed.Shown.Y, c.Shown.Y);
        EXPECT_EQ(placed.Shown.Width, c.Shown.Width);
        EXPECT_EQ(placed.Shown.Height, c.Shown.Height);
        EXPECT_EQ(placed.Smooth, c.Smooth);
    }
}

constexpr std::uint32_t kRed = 0xffc81e1e;
constexpr std::uint32_t kKey = 0xff00ff; // as the window keys it: no alpha

// Red beside the key colour, the key already made clear, as the engine
// prepares a keyed picture.
Pixels RedBesideClear() {
    Pixels pixels;
    pixels.Width = 4;
    pixels.Height = 2;
    for (const std::uint32_t p : {kRed, kRed, 0u, 0u, kRed, kRed, 0u, 0u})
        pixels.Argb.push_back(p);
    return pixels;
}

TEST(ScalePixels, SmoothScalingLeavesNoHaloOfTheKeyColour) {
    for (const auto& [width, height] : {std::pair{3, 1}, std::pair{5, 3}, std::pair{7, 5}}) {
        SCOPED_TRACE(width);
        Pixels scaled = surprise::ScalePixels(RedBesideClear(), width, height, true);
        ASSERT_EQ(scaled.Argb.size(), std::size_t(width * height));
        // Some edge pixels are partly covered: blended with clear, not with
        // the key colour.
        bool partial = false;
        for (const std::uint32_t p : scaled.Argb)
            partial = partial || ((p >> 24) > 0 && (p >> 24) < 255);
        EXPECT_TRUE(partial);
        surprise::FlattenToKey(scaled, kKey);
        for (const std::uint32_t p : scaled.Argb) {
            if (p == kKey)
                continue;
            for (int c = 0; c < 3; ++c) // rounding aside, the red itself
                EXPECT_NEAR(int((p >> (8 * c)) & 0xff), int((kRed >> (8 * c)) & 0xff), 1)
                    << std::hex << p;
        }
    }
}

TEST(ScalePixels, AWholeFactorRepeatsEachPixel) {
    const Pixels scaled = surprise::ScalePixels(RedBesideClear(), 8, 4, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(scaled.Argb[std::size_t(y * 8 + x)], x < 4 ? kRed : 0u) << x << "," << y;
}

TEST(FlattenToKey, ASolidPixelOfTheKeyColourIsNudgedOffIt) {
    Pixels pixels;
    pixels.Width = 3;
    pixels.Height = 1;
    // Opaque key colour, red four-fifths covered, red barely covered.
    pixels.Argb = {0xffff00ff, 0xcca01818, 0x100c0202};
    surprise::FlattenToKey(pixels, kKey);
    EXPECT_EQ(pixels.Argb[0], 0xff00feu);
    EXPECT_EQ(pixels.Argb[1], kRed & 0xffffff);
    EXPECT_EQ(pixels.Argb[2], kKey);
}

} // namespace
