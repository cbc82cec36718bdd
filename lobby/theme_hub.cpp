// The theme chooser hub, the header of the theme screens and the carousel pass the felt, deck and
// chip-set carousels share: sliding thumbnails, one item in focus with its status line and a button
// over it that makes it the current choice.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gui/gui.h"
#include "engine/resources/resources.h"
#include "lobby/main_menu_camera.h"
#include "lobby/theme_carousel.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "shell/language.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Rect;

namespace theme_texts {
const lang::Eight kShopHeader = {"Dükkan", "Shop", "Tienda", "Loja", "Boutique", "Магазине", "商店", "ショップ"};
const lang::Eight kFeltWord = {"Masalar", "Rugs", "Alfombra", "Tapetes", "Tapis", "Стол", "表", "表"};
const lang::Eight kDeckWord = {"Desteler", "Decks", "Barajas", "Baralhos", "Paquets", "Карты", "卡", "カード"};
const lang::Eight kChipWord = {"Pullar", "Chips", "Fichas", "Fichas", "Jetons", "Фишки", "芯片", "チップ"};
}  // namespace theme_texts

namespace {

// The status word above an item's name: the current choice, after the pointer mark, or any other item.
const lang::Eight kChosenWord = {"SEÇİLDİ",     "SELECTED", "SELECCIONADO", "SELECIONADO",
                                 "SÉLÉCTIONNÉ", "ВЫБРАНО",  "挑选出来的",      "選択済"};
const lang::Eight kOtherWord = {"UYGUN", "AVAILABLE", "DISPONIBLE", "DISPONÍVEL", "DISPONIBLE", "ДОСТУПНО", "可用", "入手可能"};

// n eighths of H. A whole n takes the whole-number product n H / 8, as every layout factor of whole
// eighths does; a fractional one is scaled as it is.
float Eighths(float n, int H) {
  if (std::floor(n) == n) return static_cast<float>(static_cast<int>(n) * H / 8);
  return n / 8 * static_cast<float>(H);
}

std::string StatusLine(bool chosen, const MainMenuCamera::ThemeCarousel::Item& item, int language) {
  const std::string word =
      chosen ? std::string(kPointerMark) + lang::Pick(kChosenWord, language) : lang::Pick(kOtherWord, language);
  return "<color=lime>" + word + "</color>\n" + lang::Pick(item.name, language);
}

}  // namespace

const std::array<const MainMenuCamera::ThemeCarousel*, 3> kThemeCarousels = {&kFeltCarousel, &kDeckCarousel,
                                                                            &kChipCarousel};

const MainMenuCamera::ThemeCarousel* CarouselOfStage(int stage) {
  for (const MainMenuCamera::ThemeCarousel* carousel : kThemeCarousels)
    if (carousel->stage == stage) return carousel;
  return nullptr;
}

void MainMenuCamera::SetThumbnails(int i) {
  themeLerp = themeLerpTarget = 0;
  // At most one kind's large pictures are held: every thumbnail style lets its picture go before the
  // unused resources are dropped, then the kind's own pictures are loaded.
  for (const ThemeCarousel* carousel : kThemeCarousels)
    for (const StylePtr& style : carousel->Styles(*this)) {
      style->normal.background = nullptr;
      style->normal.backgroundPath.clear();
    }
  engine::Resources::UnloadUnusedAssets();
  const ThemeCarousel& carousel = *kThemeCarousels[std::clamp(i, 0, 2)];
  for (size_t n = 0; n < carousel.items.size(); ++n) {
    engine::GUIStyleState& state = carousel.Styles(*this)[n]->normal;
    state.background = engine::Resources::Load<engine::Texture>(carousel.items[n].thumbnail);
    state.backgroundPath = carousel.items[n].thumbnail;
  }
}

void MainMenuCamera::DrawThemeHub() {
  const int Hi = screenHeight;
  const float H = static_cast<float>(Hi), W = static_cast<float>(screenWidth);
  const float half = W / 2, mid = static_cast<float>(screenWidth * 4 / 8);
  SetGuiAlpha(alpha);
  engine::GUIStyle& header = *earnChipHeader;
  header.fontSize = Hi / 30;
  header.alignment = engine::TextAnchor::MiddleCenter;
  header.padding.top = 0;
  DrawBanners(Rect(0.05f * W, 6.3f / 8 * H, 0.9f * W, 0.05f * H));

  SetGuiAlpha(alpha);
  engine::GUIStyle& label = *earnChipLabel;
  label.alignment = engine::TextAnchor::MiddleCenter;
  const float scale = DataScript::scaleFactor;
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {half, H / 2});
  label.fontSize = Hi / 27;
  const float wordWidth = 0.22f * H, wordHeight = 0.06f * H, picture = 1.5f / 8 * H;
  int chosen = -1;   // the kind whose word or picture was pressed
  if (Button(Rect(half - 0.11f * H, 3.7f / 8 * H, wordWidth, wordHeight), lang::Pick(theme_texts::kFeltWord, language), label))
    chosen = 0;
  if (Button(Rect(half - 1.05f / 8 * H - 0.11f * H, 5.7f / 8 * H, wordWidth, wordHeight),
             lang::Pick(theme_texts::kDeckWord, language), label))
    chosen = 1;
  if (Button(Rect(half + 1.05f / 8 * H - 0.11f * H, 5.7f / 8 * H, wordWidth, wordHeight),
             lang::Pick(theme_texts::kChipWord, language), label))
    chosen = 2;
  if (Button(Rect(mid - 0.75f / 8 * H, 2.2f / 8 * H, picture, picture), "", *styleRug)) chosen = 0;
  if (Button(Rect(mid - 1.8f / 8 * H, 4.2f / 8 * H, picture, picture), "", *styleDeck)) chosen = 1;
  if (Button(Rect(mid + 0.3f / 8 * H, 4.2f / 8 * H, picture, picture), "", *offerButton)) chosen = 2;
  ResetScale();
  label.alignment = engine::TextAnchor::MiddleLeft;
  if (chosen < 0) return;
  // The hub's buttons act at any fade.
  SetThumbnails(chosen);
  Click();
  ChangeStage(kThemeCarousels[chosen]->stage);
}

void MainMenuCamera::DrawThemeHeader() {
  const int Hi = screenHeight;
  const float H = static_cast<float>(Hi), W = static_cast<float>(screenWidth), half = W / 2;
  engine::GUIStyle& header = *earnChipHeader;
  header.alignment = engine::TextAnchor::MiddleCenter;
  const bool hub = stage == kStageThemeHub;
  if (const ThemeCarousel* carousel = CarouselOfStage(stage)) {
    // The carousel's word under the header.
    SetGuiAlpha(alpha);
    header.fontSize = Hi / 35;
    Label(Rect(half - 0.1f * H, 1.82f / 8 * H, 0.2f * H, 0.06f * H), lang::Pick(*carousel->subtitle, language), header);
    header.padding.bottom = 0;
    header.fontSize = Hi / 30;
  }
  // The header stays up between the hub and the carousels while the rest fades in.
  SetGuiAlpha(headerAlpha);
  Label(Rect(half - 0.21f * H, 1.43f / 8 * H, 0.42f * H, 0.06f * H), lang::Pick(theme_texts::kShopHeader, language),
        header);
  const Rect back(W - 0.09f * H, 0.91f * H, 0.08f * H, 0.08f * H);
  if (hub) {
    // The hub's back button is drawn with the header and acts at any fade.
    if (Button(back, "", *backButton)) {
      ResetNotifications();
      Click();
      ChangeStage(kStageMain);
    }
    SetGuiAlpha(alpha);
    return;
  }
  SetGuiAlpha(alpha);
  // A press while the carousel still fades in is used up and does nothing.
  if (Button(back, "", *backButton) && PassesFadeGate(alpha)) {
    Click();
    themeLerp = themeLerpTarget = 0;
    ResetNotifications();
    ChangeStage(kStageThemeHub);
  }
}

void MainMenuCamera::DrawCarousel(const ThemeCarousel& carousel) {
  const int Hi = screenHeight;
  const float H = static_cast<float>(Hi), W = static_cast<float>(screenWidth);
  const float first = static_cast<float>(carousel.first), last = static_cast<float>(carousel.last());

  // The arrows, pushed outwards by the distance the slide still has to go.
  SetGuiAlpha(alphaArrow * alpha);
  const float toGo = themeLerpTarget - themeLerp;
  if (themeLerpTarget < last) Box(Rect(W - 0.07f * H + 0.07f * H * toGo, 0.45f * H, 0.05f * H, 0.05f * H), "", *arrowRight);
  if (themeLerpTarget > first) Box(Rect(0.07f * H - 0.07f * H * toGo, 0.45f * H, -0.05f * H, 0.05f * H), "", *arrowRight);
  SetGuiAlpha(alpha);
  // Entered at 0, the chip-set carousel starts at its first position without sliding.
  themeLerpTarget = std::clamp(themeLerpTarget, first, last);
  themeLerp = std::clamp(themeLerp, first, last);
  DrawBanners(Rect(0.05f * W, 0.045f / 8 * H, 0.9f * W, 0.05f * H));
  SetGuiAlpha(alpha);

  engine::GUIStyle& label = *earnChipLabel;
  label.alignment = engine::TextAnchor::UpperCenter;
  const float mid = static_cast<float>(screenWidth * 4 / 8), side = 2.5f / 8 * H;
  const std::span<const StylePtr> styles = carousel.Styles(*this);
  const std::span<const float> fades = carousel.Fades(*this);
  for (size_t i = 0; i < carousel.items.size(); ++i) {
    const ThemeCarousel::Item& item = carousel.items[i];
    const int k = carousel.first + static_cast<int>(i);
    const float kf = static_cast<float>(k);
    SetGuiAlpha(fades[i] * alpha);
    const Rect thumbnail(mid + Eighths(2.75f * kf - 1.25f, Hi) - themeLerp * (2.75f / 8) * H, 2.6f / 8 * H, side, side);
    Box(thumbnail, "", *styles[i]);
    if (themeLerpTarget != kf) continue;
    // Only the item in focus, resting on or near its place, takes a press.
    if (kf - 0.3f < themeLerp && themeLerp < kf + 0.3f && Button(thumbnail, "", *styleThemeButton)) {
      Click();
      carousel.Choose(*this, item.value);
    }
    // The status line is set smaller where a narrow screen could not hold it.
    const int divisor = language == lang::Japanese ? item.japaneseFontDivisor : item.fontDivisor;
    const std::string status = StatusLine(carousel.Current(*this) == item.value, item, language);
    label.fontSize = FitWidth(label, status, 0.96f * W, Hi / divisor);
    Label(Rect(mid + Eighths(2.5f * kf, Hi) - themeLerp * (2.5f / 8) * H, 5.3f / 8 * H, 0, 0), status, label);
    label.fontSize = Hi / 27;
  }
  label.alignment = engine::TextAnchor::MiddleLeft;
  SetGuiAlpha(alpha);
}
