// Every resource path the game loads from the asset folder, in one place: the generator draws each of
// them and the asset tests check that each one resolves. Paths have no extension (pictures are .png,
// sheets .png with a .json list of their sprites, sounds .wav).
#pragma once
#include <string>
#include <vector>

namespace assetlist {

// The twelve chip denominations.
inline const std::vector<int>& Denominations() {
  static const std::vector<int> v = {1, 5, 10, 50, 100, 500, 1000, 10000, 50000, 100000, 500000, 1000000};
  return v;
}

// Chip set folders by stored chip theme 0..5.
inline const std::vector<std::string>& ChipFolders() {
  static const std::vector<std::string> v = {"ChipsOriginal", "ChipsBlack", "ChipsLegacy", "ChipsWood", "ChipsNight", "ChipsStandard"};
  return v;
}

// Card design folders by stored card theme 0..12.
inline const std::vector<std::string>& CardFolders() {
  static const std::vector<std::string> v = {"Cards", "CardsBlack", "CardsLUX", "CardsCMYK", "CardsVintage", "CardsWood", "CardsNOX",
                                             "CardsMinimal", "CardsCasino", "CardsGrandeur", "CardsShadow", "CardsFeral", "CardsGilded"};
  return v;
}

// Card ranks as the card templates' tags, and the suits in the order of their `face` number.
inline const std::vector<std::string>& CardRanks() {
  static const std::vector<std::string> v = {"ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
  return v;
}
inline const std::vector<std::string>& CardSuits() {
  static const std::vector<std::string> v = {"spades", "hearts", "diamonds", "clubs"};
  return v;
}
// The picture name of one card inside its folder ("ace_hearts"); the 52 in manifest order are
// suit-major: every rank of spades, then hearts, diamonds, clubs.
inline std::string CardName(int rank, int suit) { return CardRanks()[rank] + "_" + CardSuits()[suit]; }

// Felt pictures by stored felt theme 0..4.
inline const std::vector<std::string>& FeltSprites() {
  static const std::vector<std::string> v = {"tallowinTable", "tallowinTableBlue", "tallowinTableRed", "tallowinTableBlack", "tallowinTablePurple"};
  return v;
}

// The lobby's floor under each felt (the felt's cloth carried on past its edges), by stored felt theme.
inline const std::vector<std::string>& FeltFloorSprites() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> floors;
    for (const auto& felt : FeltSprites()) floors.push_back("FeltFloors/" + felt);
    return floors;
  }();
  return v;
}

// Label sheets: each holds at least seven sprites (pair, tie, banker, player, player card place, card
// line, dealer card place) in that stored order.
inline std::vector<std::string> LabelSheets() {
  std::vector<std::string> v;
  for (const char* stem : {"TR/labelsTr", "EN/labelsEng", "ES/labelsEs", "PR/labelsPr", "FR/labelsFr"})
    for (int set = 1; set <= 3; ++set) v.push_back(std::string("Labels/") + stem + std::to_string(set));
  for (const char* one : {"RU/labelsRu", "CH/labelsCh", "JP/labelsJp"}) v.push_back(std::string("Labels/") + one);
  return v;
}
inline const std::vector<std::string>& LabelSpriteNames() {
  static const std::vector<std::string> v = {"pair", "tie", "banker", "player", "playerCardPlace", "cardLine", "dealerCardPlace"};
  return v;
}

// Suffixes of the per-language logos and glow texts.
inline const std::vector<std::string>& LogoLanguages() {
  static const std::vector<std::string> v = {"Tur", "Eng", "Spa", "Fr", "Ru", "Ch", "Jp"};
  return v;
}

// Thumbnails of the theme chooser.
inline std::vector<std::string> Thumbnails() {
  std::vector<std::string> v;
  for (const char* f : {"Classic", "Azure", "Crimson", "Roseate", "Onyx"}) v.push_back(std::string("ThemeThumbnails/theme") + f);
  for (const char* d : {"Classic", "Casino", "Grandeur", "Shadow", "Feral", "Gilded", "Onyx", "Minimal", "Vintage", "CMYK", "LUX", "NOX", "Wooden"})
    v.push_back(std::string("ThemeThumbnails/theme") + d + "Cards");
  for (const char* c : {"Onyx", "Night", "Legacy", "Standard", "Wooden", "Classic"}) v.push_back(std::string("ThemeThumbnails/theme") + c + "Chips");
  return v;
}

// Button pictures of the table's two interface sets and the other table pictures loaded by path.
inline std::vector<std::string> TablePictures() {
  std::vector<std::string> v = {"bubbleRight", "bubbleLeft", "bubbleNeutral", "prize", "prizeColor",
                                "ChipsBlack/Texture/blackChipOld", "buttonWhite", "buttonWhitePressed",
                                "Labels/betGlow", "Labels/betGlowWreath", "Labels/betGlowRose",
                                "Labels/betCircle", "Labels/betCircleWreath", "Labels/betCircleRose",
                                "LevelBar", "LevelBarBlack", "rugRed", "rugBlue", "rugBlack", "rugGreen",
                                "bannerGreen", "bannerRed", "bannerBlue", "bannerBlack", "yesColor", "yesColorPressed",
                                "noColor", "noColorPressed", "ic_launcher"};
  for (int i = 0; i < 8; ++i) v.push_back("Languages/" + std::to_string(i));
  for (const char* c : {"", "Blue", "Red", "Black", "Purple"}) v.push_back(std::string("cardTotalBackground") + c);
  for (const char* b : {"drawer", "Top", "drawerBackground", "gestureInstruction"})
    for (const char* s : {"", "Black"}) v.push_back(std::string(b) + s);
  for (const char* b : {"earnChips", "yes", "no", "restart", "sponsor", "rules"})
    for (const char* s : {"Wood", "Black"})
      for (const char* p : {"", "Pressed"}) v.push_back(std::string(b) + s + p);
  for (const char* b : {"settingsButton", "strategy", "exitButton", "privacyButton"})
    for (const char* s : {"", "Black"})
      for (const char* p : {"", "Pressed"}) v.push_back(std::string(b) + s + p);
  for (const auto& f : ChipFolders())
    for (int d : Denominations()) {
      v.push_back(f + "/chip" + std::to_string(d));             // the chip piece's sprite on the felt
      v.push_back(f + "/Texture/chip" + std::to_string(d));     // its rack button
    }
  for (const auto& f : FeltSprites()) v.push_back(f);
  return v;
}

// Lobby pictures loaded by path.
inline std::vector<std::string> LobbyPictures() {
  std::vector<std::string> v = {"WrenfieldIcon", "TallowinIcon", "HowToPlay/corvelleDrawing"};
  for (const auto& l : LogoLanguages()) {
    v.push_back("logo" + l);
    v.push_back("glow" + l);
  }
  for (int i = 1; i <= 7; ++i) v.push_back("HowToPlay/howToStep" + std::to_string(i));
  for (const auto& f : FeltFloorSprites()) v.push_back(f);
  for (const auto& t : Thumbnails()) v.push_back(t);
  return v;
}

// Pictures of the scene data (styles, table pieces, effects) that the generator provides beside the
// ones named by the game; their names are the generator's own (see tools/assetgen/README.md).
inline const std::vector<std::string>& ScenePictures() {
  static const std::vector<std::string> v = {
      // table pieces and effects
      "Table/shoe", "Table/chair", "Table/levelButton", "Table/levelButtonBlack", "Table/levelTrack",
      "Effects/refresh", "Effects/spark", "Effects/dust", "Effects/trail", "Effects/tick", "Effects/cross",
      "Effects/arrow", "Effects/snowflake", "Effects/glows",
      // GUI backgrounds and icons
      "GUI/panel", "GUI/panelDark", "GUI/box", "GUI/boxDark", "GUI/white", "GUI/black", "GUI/whiteDot",
      "GUI/whiteCircle", "GUI/whiteGradient", "GUI/circleBevel", "GUI/checkBox", "GUI/checkBoxOn",
      "GUI/toggleOff", "GUI/toggleOn", "GUI/bubbleMark", "GUI/tick", "GUI/hand", "GUI/arrowRight", "GUI/backButton",
      "GUI/button", "GUI/buttonPressed", "GUI/textField", "GUI/retrieveBet",
      "GUI/historyBubble", "GUI/historyNatural", "GUI/chipGold", "GUI/plus", "GUI/spark", "GUI/hit",
      "GUI/glowSmall", "GUI/cardsLeft", "GUI/statsBox", "GUI/statsFrame", "GUI/insuranceBox", "GUI/earnLabel",
      "GUI/settingsImages", "GUI/gestureText", "GUI/swingRetrieve", "GUI/playChip", "GUI/playShadow",
      "GUI/playGlow", "GUI/glow", "GUI/trianglePlay", "GUI/redButton", "GUI/redButtonPressed",
      "GUI/howToButton", "GUI/awards", "GUI/shop", "GUI/notification", "GUI/sunburst", "GUI/star",
      "GUI/christmasHat", "GUI/redChip", "GUI/blueChip", "GUI/greenChip", "GUI/gameServices",
      "GUI/highscore", "GUI/achievement", "GUI/stats", "GUI/done", "GUI/dataPrivacy", "GUI/privacyLink",
      "GUI/codeButton", "GUI/supportButton", "GUI/makerLogo", "GUI/download", "GUI/facebook", "GUI/twitter",
      "GUI/offer", "GUI/rug", "GUI/deck", "GUI/themeButton", "GUI/yes", "GUI/yesPressed", "GUI/no",
      "GUI/noPressed", "GUI/rateBox", "GUI/scrollThumb"};
  return v;
}

// The table's twenty sounds in the order of its audio sources, each under Sounds/ named after its field.
inline const std::vector<std::string>& TableSounds() {
  static const std::vector<std::string> v = {
      "soundWin", "soundChip1", "soundDeal1", "soundChaching1", "soundBankrupt", "buttonSound", "soundDing",
      "soundKnock", "soundFlip", "soundScoop", "soundChipWin", "soundShortShuffle", "soundTallowin", "soundDeal2",
      "soundDeal3", "soundChip2", "soundChip3", "soundChaching2", "soundAllInWin", "soundPop"};
  return v;
}
// The lobby's six sounds in the order of its audio sources (the button click is shared with the table).
inline const std::vector<std::string>& LobbySounds() {
  static const std::vector<std::string> v = {"buttonSound", "dingSound", "tickSound", "chachingSound", "chipFallSound", "chipFallSound2"};
  return v;
}

// Every sound file: Sounds/<field name>, the shuffle template's Sounds/shuffle and the notification's
// own "bing.wav" at the top.
inline std::vector<std::string> Sounds() {
  std::vector<std::string> v;
  for (const auto& s : TableSounds()) v.push_back("Sounds/" + s);
  for (const auto& s : LobbySounds())
    if (s != "buttonSound") v.push_back("Sounds/" + s);
  v.push_back("Sounds/shuffle");
  v.push_back("bing");
  return v;
}

// JSON settings assets.
inline const std::vector<std::string>& SettingsAssets() {
  static const std::vector<std::string> v = {"AdsSettings"};
  return v;
}

// Every picture path (cards excluded: see CardFolders and CardName).
inline std::vector<std::string> AllPictures() {
  std::vector<std::string> v = TablePictures();
  for (auto& p : LobbyPictures()) v.push_back(p);
  for (auto& p : ScenePictures()) v.push_back(p);
  return v;
}

}  // namespace assetlist
