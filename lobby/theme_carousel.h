// What one theme carousel is made of: its items in carousel order (the stored value each position
// stands for, its thumbnail style and picture, its name and highlight) and the rules that differ between
// the felt, deck and chip-set carousels. The shared pass that draws them is MainMenuCamera::DrawCarousel.
#pragma once
#include <array>
#include <span>

#include "lobby/main_menu_camera.h"
#include "shell/language.h"

struct MainMenuCamera::ThemeCarousel {
  struct Item {
    const char* style;                 // the thumbnail's style in the lobby skin; its normal background is the picture
    int value;                         // the stored value this position stands for
    const char* thumbnail;             // the picture's resource path
    lang::Eight name;                  // the name line under the status word
    int fontDivisor = 27;              // the status line is drawn at H / fontDivisor ...
    int japaneseFontDivisor = 27;      // ... and at H / japaneseFontDivisor in Japanese
    float startFade = 0.3f;            // the highlight alpha at creation
  };
  int stage;                           // the carousel's screen
  int first;                           // the carousel position of items[0]
  std::span<const Item> items;
  const lang::Eight* subtitle;         // the carousel's word under the header
  std::span<StylePtr> (*Styles)(MainMenuCamera& lobby);   // the items' thumbnail styles, in item order
  std::span<float> (*Fades)(MainMenuCamera& lobby);       // the items' highlight alphas, in item order
  int (*Current)(const MainMenuCamera& lobby);          // the value in use, for the current-choice mark
  void (*Choose)(MainMenuCamera& lobby, int value);     // what pressing the focused item does

  int last() const { return first + static_cast<int>(items.size()) - 1; }
};

// The three carousels, each defined beside its own screen, and all three in the hub's order (its kinds
// 0 felts, 1 decks, 2 chip sets).
extern const MainMenuCamera::ThemeCarousel kFeltCarousel, kDeckCarousel, kChipCarousel;
extern const std::array<const MainMenuCamera::ThemeCarousel*, 3> kThemeCarousels;
const MainMenuCamera::ThemeCarousel* CarouselOfStage(int stage);  // nullptr outside the three carousels

namespace theme_texts {
extern const lang::Eight kShopHeader;  // the header of the hub and the three carousels
extern const lang::Eight kFeltWord, kDeckWord, kChipWord;   // the hub's buttons and the carousels' subtitles
}  // namespace theme_texts
