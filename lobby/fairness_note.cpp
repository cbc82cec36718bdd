// The fairness note: a one-time popup saying that the cards are dealt randomly and fairly and that the
// source of the dealing can be examined. Its OK (and the Back key) close it for good.
#include <string>

#include "engine/gui/gui.h"
#include "engine/store/store.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "shell/language.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Rect;

namespace {

const lang::Eight kFairnessBody = {
    "Bu oyunda kartları <b>rastgele ve adil</b> bir şekilde dağıtıyoruz. Oyunlarımızın <b>kaynak kodu</b> "
    "örneğini her zaman inceleyebilirsiniz.\n\nHerhangi bir şüpheniz olursa bizimle iletişime geçin.\n\n"
    "<b>Bol şans!</b>",
    "We deal the cards <b>randomly & fairly</b> in this game. You are always welcome to examine the <b>source "
    "code</b> sample of our games.\n\nPlease contact us if you have any doubts.\n\n<b>We value you.</b>",
    "¡Gracias por descargar el juego! En este juego las cartas se reparten de forma <b>totalmente justa</b>. "
    "Si quieres, pídeme el <b>código fuente</b>: te enviaré con gusto una muestra del reparto.\n\n<b>¡Buena "
    "suerte!</b>",
    "Obrigado por baixar o jogo! Neste jogo as cartas são distribuídas de forma <b>totalmente justa</b>. Se "
    "quiser, peça-me o <b>código-fonte</b>: enviarei com prazer uma amostra da distribuição.\n\n<b>Boa "
    "sorte!</b>",
    "Merci d'avoir téléchargé le jeu ! Dans ce jeu, les cartes sont distribuées de façon <b>totalement "
    "équitable</b>. Si vous le souhaitez, demandez-moi le <b>code source</b> : je vous en enverrai volontiers "
    "un extrait de la distribution.\n\n<b>Bonne chance !</b>",
    "Спасибо, что скачали игру! В этой игре карты раздаются <b>абсолютно честно</b>. Если хотите, "
    "попросите у меня <b>исходный код</b>: я с радостью пришлю вам образец раздачи.\n\n<b>Удачи!</b>",
    "感谢您下载本游戏！本游戏的发牌<b>完全公平</b>。如果您愿意，可以向我索取<b>源代码</b>，我很乐意为您提供发牌部分的示例。\n\n"
    "<b>祝您好运！</b>",
    "ゲームをダウンロードしていただきありがとうございます！このゲームではカードは<b>完全に公平</b>に配られます。"
    "ご希望があれば<b>ソースコード</b>をお求めください。配札部分のサンプルを喜んでお送りします。\n\n<b>幸運を祈ります！</b>",
};

constexpr float kVeil = 0.5f;   // how dark the veil over the scene is once the note has faded in

std::string Size(int size) { return "<size=" + std::to_string(size) + ">"; }

}  // namespace

void MainMenuCamera::DrawFairnessNote() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const int Hi = screenHeight;
  const int lang = TextLanguage();
  const float scale = DataScript::scaleFactor;

  // The note's texts stand on the lobby's scene without a box of their own: a dark veil over the scene keeps
  // them readable where the table's lamp glows or its printed circles show behind them.
  SetGuiAlpha(kVeil * alpha);
  Box(Rect(0, 0, W, H), "", *styleBlack);

  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {0.5f * W, 0.5f * H});
  SetGuiAlpha(alpha);
  if (lang >= lang::Spanish) Box(Rect(0.5f * W - 1.8f * H / 8, 1.75f * H / 8, 3.6f * H / 8, 1.8f * H / 8), "", *quenbyGamesLogo);

  earnChipLabel->alignment = engine::TextAnchor::MiddleCenter;
  earnChipLabel->fontSize = Hi / 42;
  const float half = static_cast<float>(screenWidth / 2);
  if (lang == lang::English) {
    const std::string title = Size(Hi / 40) + "A Word About</size>" + Size(Hi / 18) + "\n<b>FAIRNESS</b></size>\n" +
                              Size(Hi / 40) + "from <b>QUENBY</b>GAMES</size>";
    CentredLabel(Rect(half - 0.23f * H, 2.75f * H / 8, 0.46f * H, 0), title, *earnChipLabel);
    CentredLabel(Rect(half - 0.23f * H, 4.6f * H / 8, 0.46f * H, 0), kFairnessBody[lang::English], *earnChipLabel);
  } else if (lang == lang::Turkish) {
    const std::string title = Size(Hi / 19) + "<b>DÜRÜSTLÜK</b></size>\n" + Size(Hi / 30) + "Hakkında</size>";
    CentredLabel(Rect(half - 0.23f * H, 2.75f * H / 8, 0.46f * H, 0), title, *earnChipLabel);
    CentredLabel(Rect(half - 0.2f * H, 4.65f * H / 8, 0.4f * H, 0), kFairnessBody[lang::Turkish], *earnChipLabel);
  } else {
    if (lang == lang::Chinese) earnChipLabel->fontSize = Hi / 35;
    CentredLabel(Rect(half - 0.2f * H, 5.15f * H / 8, 0.4f * H, 0), kFairnessBody[lang], *earnChipLabel);
  }
  earnChipLabel->fontSize = Hi / 27;
  earnChipLabel->alignment = engine::TextAnchor::MiddleLeft;

  // OK acts from the first frame the note is drawn, before its fade-in completes.
  const float okY = lang <= lang::English ? 6.1f * H / 8 : static_cast<float>(Hi * 7 / 8);
  if (Button(Rect(0.5f * W - 0.38f * H / 8, okY, 0.76f * H / 8, 0.76f * H / 8), "", *styleYes)) {
    Click();
    alpha = 0;
    disclaimer2OnScreen = false;
    engine::PlayerPrefs::SetInt(lobby_keys::DontShowDisclaimer2, 1);
  }
  ResetScale();
}
