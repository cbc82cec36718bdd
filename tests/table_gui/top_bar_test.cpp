// The top bar, the shoe button with its cards-left panel, and the win glows.
#include <algorithm>

#include "engine/culture/culture.h"
#include "engine/render/render.h"
#include "tests/table_gui/table_gui_fixture.h"

class TopBarTest : public TableGuiTest {};

TEST_F(TopBarTest, EightDigitAmountsWidenTheBar) {
  StartBetting(1);
  struct Shown { float sign, plus, cash, cashWidth; };
  auto measure = [&](int viewCash) {
    deck->cash = viewCash;
    deck->viewCash = viewCash;
    deck->topScale = 1;
    harness->Frame();
    deck->viewCash = viewCash;
    harness->Frame();
    return Shown{Style("styleTop")->rect.x, Style("plusStyle")->rect.x, Style("styleTopLabel")->rect.x,
                 Style("styleTopLabel")->rect.width};
  };
  engine::Culture::SetCurrent("en-US");
  Shown narrow = measure(10000000);
  EXPECT_NE(Text("10,000,000"), nullptr);
  Shown wide = measure(10000001);
  engine::Culture::SetCurrent("");
  const float H = 1280;
  EXPECT_NEAR(narrow.sign - wide.sign, 2 * H / 152, 0.01);
  EXPECT_NEAR(narrow.cash - wide.cash, 2 * H / 152, 0.01);
  EXPECT_NEAR(wide.cashWidth - narrow.cashWidth, 2 * H / 76, 0.01);
  // The "+" moves by whole pixels: 360 - 1280 x 19 / 152 = 200, and 360 - 1280 x 21 / 152 = 184 (183.2 truncated up).
  EXPECT_EQ(narrow.plus, 200);
  EXPECT_EQ(wide.plus, 184);
}

TEST_F(TopBarTest, TheBalanceKeepsOnItsBoardUpToTheLargestAmount) {
  // Ten-digit balances written at the size the digit count gives ran past both ends of the board; the
  // amount keeps inside it on the table's bar and on the exit screen's copy of it, at every screen size.
  struct Size { int width, height; } sizes[] = {{720, 1280}, {1080, 2400}, {1280, 720}};
  engine::Culture::SetCurrent("en-US");
  for (const Size& size : sizes) {
    for (int amount : {9458, 999999999, 1000000000, 2147483647}) {
      Resize(size.width, size.height);
      Store(keys::Cash, amount);
      StartBetting(1);
      const std::string text = engine::Culture::FormatN0(amount);
      const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + " " + text;
      auto onBoard = [&](const char* screen) {
        const engine::DrawItem* label = nullptr;
        for (const engine::DrawItem* item : All("styleTopLabel"))
          if (item->plainText == text) label = item;
        ASSERT_NE(label, nullptr) << where << " " << screen;
        const engine::Rect shown = TextBounds(*label), board = label->screenRect;
        EXPECT_GE(shown.x, board.x - 0.5f) << where << " " << screen;
        EXPECT_LE(shown.x + shown.width, board.x + board.width + 0.5f) << where << " " << screen;
        if (amount < 1000000000) {
          EXPECT_EQ(label->style->fontSize, deck->moneySize) << where << " " << screen;
        }
      };
      onBoard("table");
      deck->exitScreen = true;
      deck->upPressed = 1;
      harness->Frame();
      ASSERT_GE(deck->blackOffset, 0) << where << ": the exit screen is still sliding in, under its copy of the bar";
      onBoard("exit screen");
    }
  }
  engine::Culture::SetCurrent("");
}

TEST_F(TopBarTest, EitherButtonOpensTheBonusPanelOnlyWithTheDrawerClosed) {
  for (const char* style : {"styleTop", "styleTopLabel"}) {
    StartBetting(1);
    PressStyle(style);
    EXPECT_TRUE(deck->drawerOn) << style;
    EXPECT_TRUE(deck->bonusOn) << style;
    EXPECT_FLOAT_EQ(deck->fadeBlackTarget, 0.1f);
    harness.reset();
    SetUp();
  }
  StartBetting(1);
  deck->drawerOn = true;
  harness->Frame();
  PressStyle("styleTopLabel");
  EXPECT_FALSE(deck->bonusOn);
}

TEST_F(TopBarTest, BonusPanelHidesTheOverlayButKeepsTheTopBar) {
  StartBetting(1);
  deck->drawerOn = deck->bonusOn = true;
  harness->Frame();
  EXPECT_NE(Style("styleTopLabel"), nullptr);
  EXPECT_TRUE(All("styleRetrieveBet").empty());
  EXPECT_TRUE(Rack().empty());
  EXPECT_FALSE(deck->chipOnView);
}

TEST_F(TopBarTest, ShoeButtonShowsAndHidesTheCardsLeft) {
  StartBetting(1);
  deck->cardLeftTimer = -1;
  harness->Frame();
  Press(All("styleRetrieveBet").front());   // the shoe button is drawn before the circles
  EXPECT_EQ(Stored(keys::LeftCardsShown), 1);
  EXPECT_FALSE(deck->showCardsLeft);
  EXPECT_GT(deck->cardLeftTimer, 1.5f);
  Frames(0.5f);
  // The cards view: cut - k of a six-deck shoe cut at 70 %.
  ASSERT_NE(Style("styleCards"), nullptr);
  EXPECT_EQ(Style("styleTopLabel") ? All("styleTopLabel").back()->plainText : "", std::to_string(6 * 70 * 52 / 100 - deck->k));
  Press(All("styleRetrieveBet").front());   // a press while shown hides it
  EXPECT_LE(deck->cardLeftTimer, 0);
  EXPECT_GT(deck->cardLeftTimer, -0.1f);   // set to 0, then counted down by the frame after
  Frames(1);
  EXPECT_EQ(Style("styleCards"), nullptr);
}

TEST_F(TopBarTest, ShoeButtonLiesOverTheShoeInsideTheScreen) {
  // The shoe button's square reaches past the right edge of a portrait screen; it ends at the edge, keeps
  // its left edge and height, and a tap on the shoe picture (cut by the edge on the tallest screen) shows
  // the cards left.
  struct Size { int width, height; } sizes[] = {{720, 1280}, {1080, 1920}, {1080, 2400}, {1536, 2048}};
  for (const Size& size : sizes) {
    Resize(size.width, size.height);
    StartBetting(1);
    const float W = static_cast<float>(size.width), H = static_cast<float>(size.height);
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    ASSERT_FALSE(All("styleRetrieveBet").empty()) << where;
    const engine::Rect button = All("styleRetrieveBet").front()->screenRect;   // drawn before the circles
    EXPECT_NEAR(button.x, 0.135f * H + 0.5f * W, 0.01f) << where;
    EXPECT_NEAR(button.height, 0.25f * H, 0.01f) << where;
    EXPECT_GT(button.width, 0) << where;
    EXPECT_LE(button.x + button.width, W + 0.01f) << where;

    // The part of the shoe picture on the screen, in GUI pixels (y down).
    engine::GameObject* shoe = engine::World::Get().Find("Shoe");
    ASSERT_NE(shoe, nullptr);
    auto* picture = shoe->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    const engine::Vector2 drawn = picture->sprite->size(), pivot = picture->sprite->pivot;
    const engine::Vector3 at = shoe->transform()->position();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::Vector3 low = camera->WorldToScreenPoint({at.x - pivot.x * drawn.x, at.y - pivot.y * drawn.y, at.z});
    engine::Vector3 high = camera->WorldToScreenPoint({at.x + (1 - pivot.x) * drawn.x, at.y + (1 - pivot.y) * drawn.y, at.z});
    const float left = std::max(low.x, 0.0f), right = std::min(high.x, W);
    const float top = H - high.y, bottom = H - low.y;
    ASSERT_LT(left, right) << where << ": the shoe is on the screen";
    EXPECT_GE(left, button.x) << where;
    EXPECT_LE(right, button.x + button.width + 0.01f) << where;
    EXPECT_GE(top, button.y) << where;
    EXPECT_LE(bottom, button.y + button.height) << where;

    deck->cardLeftTimer = -1;
    harness->Tap((left + right) / 2, (top + bottom) / 2);
    harness->Frame();
    EXPECT_GT(deck->cardLeftTimer, 1.5f) << where << ": a tap on the shoe shows the cards left";
  }
}

TEST_F(TopBarTest, DecksViewNamesTheDecksInTheLanguage) {
  struct Case { int language; const char* word; } cases[] = {{1, "Deck(s)"}, {0, "Deste"}, {5, "Колод"}, {7, "デッキ数"}};
  for (auto& c : cases) {
    Store(keys::Language, c.language);
    StartBetting(1);
    deck->k = 6 * 70 * 52 / 100 - 156;   // three decks before the cut
    deck->deckLeftTimer = 3;
    deck->cardLeftTimer = 3;
    deck->shufflingSecs = -10;
    Frames(0.5f);
    EXPECT_NE(Exact("3"), nullptr) << c.language;
    EXPECT_NE(Exact(c.word), nullptr) << c.language;
    // Within five seconds of a reshuffle the cards count shows instead.
    deck->shufflingSecs = -2;
    deck->deckLeftTimer = 3;
    harness->Frame();
    EXPECT_EQ(Exact(c.word), nullptr);
    EXPECT_NE(Exact("156"), nullptr);
    harness.reset();
    SetUp();
  }
}

TEST(CardsLeftShown, CountsUpDuringAReshuffle) {
  Deck d;
  d.deckCount = 6;
  d.penetrationPercentage = 70;
  d.cardsLeftView = 99.6f;
  struct Case { float shuffling; int k; int shown; } cases[] = {
      {1.5f, 0, 100}, {0, 0, 100}, {1.5f, 4, 214}, {-1, 0, 218}, {-1, 10, 208}};
  for (auto& c : cases) {
    d.shufflingSecs = c.shuffling;
    d.k = c.k;
    EXPECT_EQ(table_gui::CardsLeftShown(d), c.shown) << c.shuffling << " " << c.k;
  }
}

TEST_F(TopBarTest, TieWithAPlayerPairLightsTwoGlows) {
  StartBetting(1);
  deck->playerPushed = deck->playerPair = true;
  deck->alphaCircleWin = 1;
  harness->Frame();
  auto glows = All("styleBetGlow");
  ASSERT_EQ(glows.size(), 2u);
  const float H = 1280;
  EXPECT_NEAR(glows[0]->rect.x, deck->chipScreenPositionTie.x - 0.0738f * H, 0.01);
  EXPECT_NEAR(glows[1]->rect.width, 0.08f * H, 0.01);
}
