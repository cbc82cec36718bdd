// Play, the to-the-table screen with the learning-mode question, and the camera's swing and flight.
#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/ease.h"
#include "shell/gui_helpers.h"
#include "shell/shell_keys.h"
#include "shell/transform_extensions.h"
#include "shell/language.h"
#include "shell/stored_settings.h"
#include "table/money_text.h"
#include "table/table_keys.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::PlayerPrefs;

namespace {

// Takes the player from the lobby's Play button to the table scene. PressPlay settles the purse
// and changes the stage; DrawToTheTable then shows the learning-mode question or the tip of the
// day, depending on helpAnswered. UpdateCameraAndFlight reads the same flag, so the camera keeps
// idling until the question is answered, then flies to the table pose and loads the scene. The
// label style earnChipLabel is shared by the drawing methods, so font size and alignment have to
// be set before text is measured or drawn.
constexpr int kFirstChips = 100;   // a new player's purse when the first visit finds it empty
const engine::Vector3 kTablePose{0.04f, 0, -10};
constexpr float kSwingX = 4.049622f, kSwingY = 0.941923f;

const lang::Eight kYes = {"EVET", "YES", "SÍ", "SIM", "OUI", "ДА", "是", "うん"};
const lang::Eight kNo = {"HAYIR", "NO", "NO", "NÃO", "NON", "НЕТ", "不", "まさか"};
const lang::Eight kShuffling = {"KARTLAR KARIŞTIRILIYOR...", "SHUFFLING CARDS...", "MEZCLAR LAS CARTAS...",
                                 "A BARALHAR AS CARTAS...",   "MÉLANGE DES CARTES...", "ПЕРЕТАСОВКА КАРТ...",
                                 "洗牌",                       "カードをシャッフル中"};
// The learning-mode question: {small}, {large} and {hint} are the sizes 0.75 f, the mode name's size and
// 0.023 H (f is the label's font size); {whole} is f as a whole number.
const lang::Eight kLearningQuestion = {
    "<size={large}><b>Öğrenme Modu’nu</b></size>\n<size={small}>açmak ister misin?</size>\n\n"
    "<size={hint}>Daha sonra oyun içi ayarlardan kapatabilirsin.</size>",
    "<size={small}>Would you like to enable the</size>\n<size={large}><b>Learning Mode?</b></size>\n\n"
    "<size={hint}>You can disable it later from the in-game menu.</size>",
    "<size={small}>¿Te gustaría activar el</size>\n<size={large}><b>Modo Aprendizaje?</b></size>\n\n"
    "<size={hint}>Puedes desactivarlo más tarde desde el menú del juego.</size>",
    "<size={small}>Deseja ativar o</size>\n<size={whole}><b>Modo de Aprendizagem?</b></size>\n\n"
    "<size={hint}>Pode desativá-lo mais tarde no menu do jogo.</size>",
    "<size={small}>Voulez-vous activer le</size>\n<size={large}><b>Mode Apprentissage ?</b></size>\n\n"
    "<size={hint}>Vous pourrez le désactiver plus tard dans le menu du jeu.</size>",
    "<size={small}>Хотите включить</size>\n<size={large}><b>Режим обучения?</b></size>\n\n"
    "<size={hint}>Его можно отключить позже в меню игры.</size>",
    "你想要打开学习模式吗？\n\n<size={hint}>你可以之后在设定中将它关闭。</size>",
    "ラーニングモードをオンにしますか？\n\n<size={hint}>あとでゲーム内のメニューからオフにできます。</size>",
};

// Searching resumes after the inserted text, so a replacement that contains the token is not
// replaced again. The token must not be empty: an empty one would match at each new position and
// the loop would not end.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

bool NearZeroAngle(float degrees) { return std::min(degrees, 360 - degrees) < 0.01f; }

}  // namespace

void MainMenuCamera::PressPlay() {
  // Both conditions are needed: a returning player who has lost everything keeps an empty purse,
  // and a new player who already has chips keeps them. The test is made before CleanStats and
  // StoreCash run, so it sees the state from before this press.
  const bool firstChips = !settings::ReadFlag(shell_keys::PlayedOnce) && money::StoredCash() <= 0;
  CleanStats();
  StoreCash(firstChips ? kFirstChips : money::StoredCash());
  earnChipsOnScreen = false;
  glowAlpha = 1;
  flashCount = 1;
  DataScript::justLaunched = false;
  // On the very first launch the shuffle starts when the learning-mode question is answered.
  if (gameStartCount >= 2) PlayShuffleSound();
  Click();
  ChangeStage(kStageToTheTable);
  showSnow = false;
}

// Reuses the tagged sound object if the scene has one and creates it from shuffleSoundInstance
// otherwise. With neither, or without an AudioSource on the object, the shuffle is silently
// skipped.
void MainMenuCamera::PlayShuffleSound() {
  engine::GameObject* shuffle = engine::FindWithTag(shell_names::ShuffleSoundTag);
  if (!shuffle && shuffleSoundInstance) shuffle = engine::Instantiate(shuffleSoundInstance);
  if (!shuffle) return;
  if (auto* sound = shuffle->GetComponent<engine::AudioSource>()) sound->Play();
}

// Fills the size tokens from the label's current font size, so the caller must set that first.
// With font size 40 and shrink 1, {small} is 30, {large} is 50 (44 in Turkish, French and Russian)
// and {whole} is 40. A token that a translation lacks is simply not found.
std::string MainMenuCamera::LearningQuestion(float shrink) const {
  const float f = static_cast<float>(earnChipLabel->fontSize) * shrink;
  const bool nameAtTenPercentMore = language == lang::Turkish || language == lang::French || language == lang::Russian;
  std::string text = lang::Pick(kLearningQuestion, language);
  Replace(text, "{small}", engine::Culture::FloatToString(f * 0.75f));
  Replace(text, "{large}", engine::Culture::FloatToString(f * (nameAtTenPercentMore ? 1.1f : 1.25f)));
  Replace(text, "{whole}", std::to_string(engine::Mathf::RoundToInt(f)));
  Replace(text, "{hint}", engine::Culture::FloatToString(H(0.023f) * shrink));
  return text;
}

void MainMenuCamera::DrawToTheTable() {
  const float w = static_cast<float>(screenWidth);
  ScaledPanel(w / 2, H(0.5f), 0.9f);
  SetLabelStyle(engine::TextAnchor::MiddleCenter, screenHeight / 27);
  if (helpAnswered) DrawTipOfTheDay();
  else DrawLearningQuestion();
  ResetScale();
}

void MainMenuCamera::DrawTipOfTheDay() {
  const float w = static_cast<float>(screenWidth);
  earnChipLabel->fontSize = engine::Mathf::RoundToInt(H(0.025f));
  earnChipLabel->fontStyle = engine::FontStyle::Normal;
  // White at full opacity replaces the fading colour for the tip alone; SetGuiAlpha(alpha) below
  // brings the fade back for the logo and the shuffling text.
  engine::GUI::color = engine::Color::white();   // the tip does not fade in
  earnChipLabel->wordWrap = true;   // a tip takes several lines of its width
  Label(engine::Rect(w / 2 - H(0.24f), H(0.36f) + H(0.25f) * 0.625f, H(0.48f), 0), kPointerMark + tips[TipOfTheDay()],
        *earnChipLabel);
  earnChipLabel->wordWrap = false;
  SetGuiAlpha(alpha);
  Box(engine::Rect(w / 2 - H(0.22f), H(0.22f), H(0.44f), H(0.22f)), "", *quenbyGamesLogo);
  SetLabelStyle(engine::TextAnchor::MiddleCenter, screenHeight / 35);
  Label(engine::Rect(0, H(0.9375f), w, H(0.06f)), lang::Pick(kShuffling, language), *earnChipLabel);
  RestoreLabelStyle();
}

void MainMenuCamera::DrawLearningQuestion() {
  const float w = static_cast<float>(screenWidth);
  Box(engine::Rect(w / 2 - H(0.09f), H(0.27f), H(0.18f), H(0.18f)), "", *styleLearning);
  // The question fills the room between its picture and the buttons, every size shrunk alike when its
  // lines would not fit there.
  const engine::Rect room(w / 2 - H(0.23f), H(0.45f), H(0.46f), H(0.23f));
  std::string question;
  // Tries sizes 1, 0.95, 0.9025 and so on, and stops at the first that fits. The last try is about
  // 0.513, the fourteenth; its text is drawn even if it is still too tall.
  for (float shrink = 1; shrink > 0.5f; shrink *= 0.95f) {
    question = LearningQuestion(shrink);
    if (earnChipLabel->CalcHeight(engine::GUIContent(question), room.width) <= room.height) break;
  }
  Label(room, question, *earnChipLabel);
  // Live as soon as they are drawn: no fade gate.
  if (Button(engine::Rect(w / 2 - H(0.18f), H(0.68f), H(0.12f), H(0.12f)), "", *styleYes)) AnswerLearningMode(true);
  if (Button(engine::Rect(w / 2 + H(0.06f), H(0.68f), H(0.12f), H(0.12f)), "", *styleNo)) AnswerLearningMode(false);
  SetLabelStyle(engine::TextAnchor::MiddleCenter, screenHeight / 35);
  // The zero-sized rectangle serves as a point for centred text: the Yes button spans 0.18 to 0.06
  // of the height left of the middle, so its centre is at 0.12. The No caption mirrors it.
  Label(engine::Rect(w / 2 - H(0.12f), H(0.825f), 0, 0), lang::Pick(kYes, language), *earnChipLabel);
  Label(engine::Rect(w / 2 + H(0.12f), H(0.825f), 0, 0), lang::Pick(kNo, language), *earnChipLabel);
  RestoreLabelStyle();
  SetGuiAlpha(1);
}

// The setting is stored inverted: yes writes 0 to HelpDisabled. Setting helpAnswered swaps the
// question for the tip and lets the flight begin, while alpha restarts from 0 for the new content.
// The shuffle starts here because PressPlay holds it back when gameStartCount is below 2.
void MainMenuCamera::AnswerLearningMode(bool learn) {
  Click();
  PlayerPrefs::SetInt(keys::HelpDisabled, learn ? 0 : 1);
  alpha = 0;
  helpAnswered = true;
  PlayShuffleSound();
}

void MainMenuCamera::UpdateCameraAndFlight() {
  // A triangle wave from 0 to 2 and back, one round in 4 / 0.3, about 13.3 seconds. At 10 seconds
  // the remainder is 3 and x is 1. Idle picks the swing side by whether x is above 1, so each side
  // lasts about 6.7 seconds.
  x = 2 - std::fabs(std::fmod(0.3f * engine::Time::time, 4.0f) - 2);
  if (stage == kStageToTheTable && helpAnswered) FlyToTheTable();
  else Idle();
  // The felt may have changed its picture or its dimming since the last frame.
  FollowFeltWithFloor();
}

// Shared by the flight and the landscape idle. It uses myTransform unchecked, so callers test it
// first.
void MainMenuCamera::MoveTowardsTablePose() {
  myTransform->SetPosition(Eased(myTransform->position(), kTablePose, 5));
  myTransform->SetRotation(
      engine::Quaternion::Slerp(myTransform->rotation(), engine::Quaternion::identity(), 6 * engine::Time::deltaTime));
}

void MainMenuCamera::FlyToTheTable() {
  if (!myTransform) return;
  if (glowsRenderer) glowsRenderer->material()->SetColor("_TintColor", engine::Color(1, 1, 1, alphaLogo));
  // The target lies below 0 on purpose: the scene change below waits for alphaLogo < 0, which
  // easing towards exactly 0 might not reach.
  Ease(alphaLogo, -0.1f, 5);
  glowAlpha = Eased(alphaLogo, -1, 5);
  MoveTowardsTablePose();
  const engine::Vector3 p = myTransform->position();
  // Position, roll and logo fade must all have arrived, so the cut to the table scene shows no
  // jump. The y test compares with 0 directly, which holds only while kTablePose.y is 0.
  if (std::fabs(p.x - kTablePose.x) < 0.01f && std::fabs(p.y) < 0.01f && NearZeroAngle(myTransform->eulerAngles().z) &&
      alphaLogo < 0)
    engine::SceneManager::LoadScene(shell_names::TableScene);
}

void MainMenuCamera::Idle() {
  if (alphaLogo < 1.1f) Ease(alphaLogo, 1.2f, 3);
  if (!myTransform) return;
  if (landscape) {
    MoveTowardsTablePose();   // the landscape lobby rests at the table pose
    return;
  }
  // Portrait: a slow swing from side to side, turning about the view axis as it goes.
  const bool left = x > 1;
  const engine::Vector3 target(left ? -kSwingX : kSwingX, kSwingY, -10);
  myTransform->SetPosition(Eased(myTransform->position(), target, 0.25f));
  // Five degrees a second for about 6.7 seconds turns the camera some 33 degrees one way before
  // the side changes and it turns back.
  const float turn = (left ? -5.0f : 5.0f) * engine::Time::deltaTime;
  TransformExtensions::SetEulerZ(myTransform, myTransform->eulerAngles().z + turn);
}
