// The how-to-play screen: seven pages that slide sideways, each a picture, a number, a heading and a
// paragraph (page 6 the banker's drawing chart), with position dots, a blinking arrow and a back button.
#include <array>
#include <cmath>
#include <string>

#include "engine/gui/gui.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "shell/language.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Rect;

namespace {

// Screen titles.
const lang::Eight kHowToTitle = {
    "Nasıl Oynanır?", "How To Play", "Cómo Jugar", "Como Jogar", "Façon De Jouer", "Инструкции", "说明", "説明書",
};

// One page's heading and paragraph (page 6 has its chart instead of a paragraph: "").
struct PageText {
  // Rich text: the bold tags are part of the string, and the label style has to interpret them.
  const char* heading;
  const char* paragraph;
};
using PageTexts = std::array<PageText, 7>;

// The first index is the text language, the second the page from 0 to 6. The language order must
// match the Eight tables and the columns of kParagraphDivisor, because the same number indexes
// them all. A left-out row or page would still compile but leave null pointers, which cannot be
// turned into the strings that the labels take. Changing a paragraph's length may call for a new
// divisor for that page and language.
const std::array<PageTexts, 8> kPages = {{
    {{  // Turkish
        {"<b>Üç ele bahis yapabileceğinizi bilin.</b>",
         "Kasa eli, Oyuncu eli ve beraberlik eli. Oyuncu üç ele birden bahis yapabilir. Bahisler kartlar "
         "dağıtılmadan önce yapılmalıdır."},
        {"<b>Kartların nasıl dağıtıldığını öğrenin.</b>",
         "Oyuncuya ve Kasaya ikişer kart dağıtılır. Kurpiyer önce Oyuncuya, sonra Kasaya bir kart verir; ardından "
         "Oyuncuya bir kart daha ve Kasanın ikinci kartını verir. İlk turda hem Oyuncu hem de Kasa iki kart alır."},
        {"<b>İki elin puan toplamını hesaplayın.</b>",
         "Onlar ve resimli kartlar sıfır puandır; diğer kartlar üzerlerindeki değer kadardır, as ise bir puandır. "
         "Toplam 9'dan büyükse elin değeri ikinci basamaktır. Örneğin 9 ve 6, toplam 15 eder ve 5 puanlık bir el "
         "olur. Kazanmak için bahsiniz 9'a daha yakın olan elde olmalıdır."},
        {"<b>Doğal kazancı anlayın.</b>",
         "İlk iki kartta Oyuncunun ya da Kasanın toplamı 8 veya 9 ise buna doğal kazanç denir ve el biter. "
         "Yapılmış bahisler hemen ödenir."},
        {"<b>Puan toplamlarına bakarak oyuncunun üçüncü kart alıp almayacağını belirleyin.</b>",
         "Önce Oyuncu eli tamamlanır. Toplamı 8 veya 9 olan Oyuncu başka kart almaz. Oyuncu 6 veya 7'de durur. "
         "Diğer toplamlarda (0-5) Oyuncu üçüncü bir kart çeker; ancak Kasada 8 veya 9 varsa Kasa, başka kart "
         "çekilmeden kazanır."},
        {"<b>Puan toplamlarına bakarak kasanın üçüncü kart alıp almayacağını belirleyin.</b>", ""},
        {"<b>Tüm kartlar dağıtılınca kazanan eli hesaplayın.</b>",
         "Kazanan el, toplamı 9'a daha yakın olan eldir. Beraberlikte hiçbir el kazanmaz ya da kaybetmez. Kasa "
         "eline yapılan bahislerin kazancından bazen komisyon kesilir."},
    }},
    {{  // English
        {"<b>Know that you can bet on three hands.</b>",
         "Banker's hand, Player's hand and tie hand. A player may bet on all three hands. Bets must be placed "
         "before cards are dealt."},
        {"<b>Know how cards are dealt.</b>",
         "Two cards are dealt to the Player and the Banker. The house then deals another Player card, then the "
         "second Banker card. The dealer's first round consists of two cards for both the Player and Banker."},
        {"<b>Announce the point total of both sets of cards.</b>",
         "Tens and face cards are all worth zero points; all other cards are worth their face value, with the ace "
         "worth one point. If a total is more than 9, the second digit is the value of the hand. For example, a 9 "
         "and a 6, which totals 15, make up a 5-point hand. In order to win, your bet must be on the hand that "
         "totals closer to 9."},
        {"<b>Understand the natural win.</b>",
         "If in the first two cards dealt, the point total is 8 or 9 for either the Player or the Banker, this is "
         "called a natural win and the game is over. Bets that have already been placed are cashed out."},
        {"<b>Determine whether the player gets a third card by looking at the point totals.</b>",
         "The Player hand is completed first. A total of 8 or 9 for the Player will get no additional cards. The "
         "Player stands on totals of 6 or 7. On any other total, 0-5, the Player draws a third card, unless the "
         "banker has 8 or 9, in which case the bank hand wins with no further draw."},
        {"<b>Determine whether the banker gets a third card by looking at the point totals.</b>", ""},
        {"<b>Once all cards are dealt, calculate the winning hand.</b>",
         "The winning hand is that which totals closer to 9. In the event of a tie, neither hand wins or loses. "
         "Sometimes a commission is paid out of winnings when betting on the Banker's hand."},
    }},
    {{  // Spanish
        {"<b>Puedes apostar a tres manos.</b>",
         "La mano de la Banca, la del Jugador y el empate. Puedes apostar a las tres manos. Las apuestas se hacen "
         "antes de repartir las cartas."},
        {"<b>Cómo se reparten las cartas.</b>",
         "El Jugador y la Banca reciben dos cartas cada uno. La casa da una carta al Jugador, una a la Banca, otra "
         "al Jugador y luego la segunda de la Banca. La primera ronda son dos cartas para cada mano."},
        {"<b>Suma los puntos de ambas manos.</b>",
         "Los dieces y las figuras valen cero; las demás cartas valen su número y el as vale uno. Si la suma pasa "
         "de 9, el valor de la mano es la segunda cifra. Por ejemplo, un 9 y un 6 suman 15: una mano de 5 puntos. "
         "Para ganar, tu apuesta debe estar en la mano que más se acerque a 9."},
        {"<b>Entiende el natural.</b>",
         "Si con las dos primeras cartas el Jugador o la Banca suman 8 o 9, es un natural y la mano termina. Las "
         "apuestas hechas se pagan en ese momento."},
        {"<b>Decide si el jugador recibe una tercera carta según los puntos.</b>",
         "Primero se completa la mano del Jugador. Con 8 o 9 no recibe más cartas. Con 6 o 7 se planta. Con "
         "cualquier otro total, de 0 a 5, recibe una tercera carta, salvo que la Banca tenga 8 o 9: entonces la "
         "Banca gana sin más cartas."},
        {"<b>Decide si la banca recibe una tercera carta según los puntos.</b>", ""},
        {"<b>Con todas las cartas repartidas, calcula la mano ganadora.</b>",
         "Gana la mano que más se acerque a 9. En caso de empate, ninguna mano gana ni pierde. A veces se cobra "
         "una comisión sobre las ganancias de las apuestas a la Banca."},
    }},
    {{  // Portuguese
        {"<b>Saiba que pode apostar em três mãos.</b>",
         "A mão da Banca, a mão do Jogador e o empate. Pode apostar nas três mãos. As apostas são feitas antes de "
         "as cartas serem distribuídas."},
        {"<b>Saiba como as cartas são distribuídas.</b>",
         "O Jogador e a Banca recebem duas cartas cada. A casa dá uma carta ao Jogador, uma à Banca, outra ao "
         "Jogador e depois a segunda da Banca. A primeira rodada tem duas cartas para cada mão."},
        {"<b>Some os pontos das duas mãos.</b>",
         "Os dez e as figuras valem zero; as outras cartas valem o seu número e o ás vale um. Se a soma passar de "
         "9, o valor da mão é o segundo algarismo. Por exemplo, um 9 e um 6 somam 15: uma mão de 5 pontos. Para "
         "ganhar, a sua aposta deve estar na mão mais próxima de 9."},
        {"<b>Entenda a vitória natural.</b>",
         "Se nas duas primeiras cartas o Jogador ou a Banca somarem 8 ou 9, é uma vitória natural e a mão "
         "termina. As apostas feitas são pagas na hora."},
        {"<b>Veja pelos pontos se o jogador recebe uma terceira carta.</b>",
         "A mão do Jogador completa-se primeiro. Com 8 ou 9 não recebe mais cartas. Com 6 ou 7 para. Com qualquer "
         "outro total, de 0 a 5, recebe uma terceira carta, a não ser que a Banca tenha 8 ou 9: então a Banca "
         "ganha sem mais cartas."},
        {"<b>Veja pelos pontos se a banca recebe uma terceira carta.</b>", ""},
        {"<b>Com todas as cartas na mesa, calcule a mão vencedora.</b>",
         "Vence a mão mais próxima de 9. Em caso de empate, nenhuma mão ganha nem perde. Às vezes cobra-se uma "
         "comissão sobre os ganhos das apostas na Banca."},
    }},
    {{  // French
        {"<b>Vous pouvez miser sur trois mains.</b>",
         "La main de la Banque, celle du Joueur et l'égalité. Vous pouvez miser sur les trois. Les mises se font "
         "avant la distribution des cartes."},
        {"<b>Comment les cartes sont distribuées.</b>",
         "Le Joueur et la Banque reçoivent deux cartes chacun. La maison donne une carte au Joueur, une à la "
         "Banque, une autre au Joueur, puis la seconde de la Banque. Le premier tour compte deux cartes par main."},
        {"<b>Comptez les points des deux mains.</b>",
         "Les dix et les figures valent zéro ; les autres cartes valent leur chiffre et l'as vaut un. Si le total "
         "dépasse 9, la main vaut le second chiffre. Par exemple, un 9 et un 6 font 15, soit une main de 5 points. "
         "Pour gagner, votre mise doit être sur la main la plus proche de 9."},
        {"<b>Comprendre le naturel.</b>",
         "Si, avec les deux premières cartes, le Joueur ou la Banque totalise 8 ou 9, c'est un naturel et le coup "
         "est terminé. Les mises déjà placées sont payées."},
        {"<b>Selon les points, le joueur reçoit-il une troisième carte ?</b>",
         "La main du Joueur se complète en premier. Avec 8 ou 9, il ne reçoit plus de carte. Avec 6 ou 7, il "
         "reste. Avec tout autre total, de 0 à 5, il tire une troisième carte, sauf si la Banque a 8 ou 9 : la "
         "Banque gagne alors sans autre tirage."},
        {"<b>Selon les points, la banque reçoit-elle une troisième carte ?</b>", ""},
        {"<b>Une fois les cartes distribuées, trouvez la main gagnante.</b>",
         "La main gagnante est la plus proche de 9. En cas d'égalité, aucune main ne gagne ni ne perd. Une "
         "commission est parfois prélevée sur les gains des mises sur la Banque."},
    }},
    {{  // Russian
        {"<b>Ставить можно на три исхода.</b>",
         "Рука Банкира, рука Игрока и ничья. Можно ставить на все три. Ставки делаются до раздачи карт."},
        {"<b>Как раздаются карты.</b>",
         "Игрок и Банкир получают по две карты. Крупье сдаёт карту Игроку, карту Банкиру, ещё одну Игроку и затем "
         "вторую Банкиру. В первом круге у каждой руки по две карты."},
        {"<b>Подсчитайте очки обеих рук.</b>",
         "Десятки и картинки стоят ноль очков, остальные карты — по номиналу, туз — одно очко. Если сумма больше "
         "9, значением руки будет вторая цифра. Например, 9 и 6 дают 15, то есть 5 очков. Чтобы выиграть, ваша "
         "ставка должна быть на руке, сумма которой ближе к 9."},
        {"<b>Что такое натуральная победа.</b>",
         "Если у Игрока или Банкира после первых двух карт 8 или 9 очков, это натуральная победа, и раздача "
         "окончена. Сделанные ставки сразу рассчитываются."},
        {"<b>По очкам определите, получит ли игрок третью карту.</b>",
         "Сначала завершается рука Игрока. При 8 или 9 он больше не берёт карт. При 6 или 7 он останавливается. "
         "При любой другой сумме, от 0 до 5, он берёт третью карту, если только у Банкира нет 8 или 9: тогда "
         "Банкир выигрывает без добора."},
        {"<b>По очкам определите, получит ли банкир третью карту.</b>", ""},
        {"<b>Когда все карты розданы, определите победителя.</b>",
         "Побеждает рука, сумма которой ближе к 9. При ничьей ни одна рука не выигрывает и не проигрывает. С "
         "выигрышей по ставкам на Банкира иногда берётся комиссия."},
    }},
    {{  // Chinese
        {"<b>您可以押注三种结果。</b>", "庄家、闲家和和局。您可以同时押注这三种结果。必须在发牌前下注。"},
        {"<b>了解发牌方式。</b>",
         "闲家和庄家各发两张牌。荷官先给闲家一张，再给庄家一张，然后再给闲家一张，最后发庄家的第二张。第一轮庄闲各得两张牌。"},
        {"<b>计算双方的点数。</b>",
         "10和人头牌都算零点；其他牌按牌面计点，A算一点。总数超过9时，取个位数作为点数。例如9和6合计15，即为5点。要赢，"
         "您的注码必须押在更接近9点的一方。"},
        {"<b>了解天生赢家。</b>", "如果头两张牌闲家或庄家的点数为8或9，即为天生赢家，本局结束。已下的注码随即结算。"},
        {"<b>根据点数判断闲家是否补第三张牌。</b>",
         "先完成闲家的牌。闲家8或9点不再补牌，6或7点停牌。其他点数（0-5）闲家补第三张牌，除非庄家为8或9点，此时庄家直接"
         "获胜，不再补牌。"},
        {"<b>根据点数判断庄家是否补第三张牌。</b>", ""},
        {"<b>所有牌发完后，计算获胜的一方。</b>",
         "点数更接近9的一方获胜。如果平局，双方不输不赢。押庄家赢钱时，有时要从奖金中抽取佣金。"},
    }},
    {{  // Japanese
        {"<b>3つの結果に賭けられます。</b>",
         "バンカー、プレイヤー、タイの3つです。3つすべてに賭けることもできます。賭けはカードが配られる前に行います。"},
        {"<b>カードの配り方を知りましょう。</b>",
         "プレイヤーとバンカーに2枚ずつ配られます。ディーラーはプレイヤーに1枚、バンカーに1枚、もう一度プレイヤーに1枚、"
         "最後にバンカーの2枚目を配ります。最初のラウンドは両者に2枚ずつです。"},
        {"<b>両方の手の合計点を数えましょう。</b>",
         "10と絵札は0点、その他のカードは数字どおり、エースは1点です。合計が9を超えたら、下一桁が手の点数になります。"
         "例えば9と6で15なら5点の手です。勝つには、9により近い手に賭けている必要があります。"},
        {"<b>ナチュラルを理解しましょう。</b>",
         "最初の2枚でプレイヤーかバンカーの合計が8か9なら、ナチュラルと呼ばれ、その回は終わりです。賭けはその場で精算されます。"},
        {"<b>点数を見て、プレイヤーが3枚目を引くか決めましょう。</b>",
         "まずプレイヤーの手を完成させます。プレイヤーが8か9なら追加のカードはありません。6か7ならスタンドです。それ以外の"
         "0～5なら3枚目を引きます。ただしバンカーが8か9なら、引かずにバンカーの勝ちです。"},
        {"<b>点数を見て、バンカーが3枚目を引くか決めましょう。</b>", ""},
        {"<b>すべてのカードが配られたら、勝った手を計算しましょう。</b>",
         "9により近い手が勝ちです。引き分けの場合、どちらの手も勝ち負けなしです。バンカーに賭けて勝つと、配当から手数料が"
         "引かれることがあります。"},
    }},
}};

// Page 6's chart labels and legend; the chart's cells read H (the banker draws) and S (the banker stands).
const lang::Eight kChartBanker = {
    "<b>Kasa</b>", "<b>Banker</b>", "<b>Banca</b>", "<b>Banca</b>", "<b>Banque</b>", "<b>Банкир</b>", "<b>庄家</b>",
    "<b>バンカー</b>",
};
const lang::Eight kChartPlayer = {
    "<b>Oyuncu</b>", "<b>Player</b>", "<b>Jugador</b>", "<b>Jogador</b>", "<b>Joueur</b>", "<b>Игрок</b>",
    "<b>闲家</b>", "<b>プレイヤー</b>",
};
// The letters H and S stay the same in every language because they refer to the letters in the
// chart picture; only the words after them are translated.
const lang::Eight kChartLegend = {
    "H: Kart çek      S: Dur", "H: Hit      S: Stand", "H: Pide      S: Se planta", "H: Pede      S: Para",
    "H: Tire      S: Reste",   "H: Брать      S: Стоп", "H: 补牌      S: 停牌",      "H: ヒット      S: スタンド",
};

// The paragraph's font as H divided by this, per page (page 6 has none) and language.
constexpr std::array<std::array<int, 8>, 7> kParagraphDivisor = {{
    {35, 40, 40, 40, 40, 40, 40, 40},
    {35, 40, 40, 40, 40, 40, 40, 40},
    {47, 50, 50, 50, 50, 53, 50, 45},
    {40, 40, 40, 40, 40, 40, 40, 36},
    {40, 42, 48, 48, 45, 48, 40, 47},
    {40, 40, 40, 40, 40, 40, 40, 40},
    {40, 40, 40, 40, 40, 40, 40, 37},
}};

}  // namespace

// The result indexes the title, page, divisor and chart tables without a range check, so it must
// lie from 0 to 7.
int MainMenuCamera::TextLanguage() const { return lang::TextLanguage(language); }

// Treats at.y as the vertical middle of the text and ignores at.height. The height is measured for
// the given width with the style as it stands, so font size and wrapping must be set before the
// call. For example, text 60 high at y 500 is drawn from 470 to 530, and a heading that wraps to
// more lines grows equally up and down.
void MainMenuCamera::CentredLabel(Rect at, const std::string& text, engine::GUIStyle& style) {
  const float height = style.CalcHeight(text, at.width);
  Label(Rect(at.x, at.y - height / 2, at.width, height), text, style);
}

// Draws one frame of the screen from howToStep, the fractional page position that TouchHowToPages
// eases towards howToStepTarget. Title, dots, arrow and back button are drawn unscaled, and the
// pages between them under the scale factor. Drawing leaves the page choice alone: swipes and edge
// taps are handled in TouchHowToPages, and only the back button acts here.
void MainMenuCamera::DrawHowToPlay() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const int lang = TextLanguage();
  // Keeps the marker on the row of dots and a page in view even if the eased value strays outside
  // the seven pages.
  howToStep = engine::Mathf::Clamp(howToStep, 0.0f, 6.0f);

  engine::GUI::color = DataScript::SetAlpha(engine::Color::white(), alpha);
  Label(Rect(W / 2 - 0.2f * H, 1.43f * H / 8, 0.4f * H, 0.06f * H), kHowToTitle[lang], *earnChipHeader);
  earnChipLabel->alignment = engine::TextAnchor::UpperLeft;

  // The dots and the marker that slides with the pages, unscaled.
  SetGuiAlpha(alpha * 0.5f);
  // The left edges run from -0.095 H to 0.085 H, and with a dot width of 0.01 H the row is centred
  // on the screen.
  for (int i = 0; i < 7; ++i) Box(Rect(W / 2 + (-0.095f + 0.03f * i) * H, 0.95f * H, 0.01f * H, 0.01f * H), "", *whiteDot);
  SetGuiAlpha(alpha);
  // The marker is 0.006 H larger than a dot, so it starts 0.003 H further left and higher to share
  // the dot's centre. One page moves it 0.03 H, the dot spacing; at howToStep 2.5 it is halfway
  // between the third and fourth dots.
  Box(Rect(W / 2 - 0.098f * H + howToStep * 0.03f * H, 0.947f * H, 0.016f * H, 0.016f * H), "", *whiteDot);

  const float scale = DataScript::scaleFactor;
  // The scale applies to everything drawn until ResetScale, so the page loop has to stay between
  // the two calls. At howToStep 2.25 the loop draws pages 2 and 3, whose distances are 0.25 and
  // 0.75, and skips page 1 at 1.25. When a page has settled, its neighbours are a full step away
  // and are not drawn.
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {W / 2, H / 2});
  // Only the page under the marker, and its neighbour while sliding, is drawn.
  for (int page = 0; page < 7; ++page)
    if (std::fabs(howToStep - page) < 0.99f) DrawHowToPage(page);
  // Must come before the arrow and the back button, or their positions, which are given in screen
  // terms, would be scaled about the middle too.
  ResetScale();

  // The arrow blinks on a triangle wave of its own, whatever the screen's fade, until the last page.
  const float phase = std::fmod(rot * 0.05f, 2.0f);
  // Opacity is 0 at phase 0, 1 at phase 1 and back to 0 at phase 2. With rot growing by 10 a
  // second, one blink takes 4 seconds. fmod keeps the sign of a negative rot, so 2 is added: -0.5
  // becomes 1.5 and gives opacity 0.5.
  SetGuiAlpha(1 - std::fabs((phase < 0 ? phase + 2 : phase) - 1));
  // The limit is 5.9 rather than 6 because the eased position only creeps up to the last page. The
  // arrow is a plain box that takes no input; a tap near it is recognised by the edge band in
  // TouchHowToPages.
  if (howToStep < 5.9f) Box(Rect(W - 0.04f * H, 4.9f * H / 8, 0.025f * H, 0.025f * H), "", *arrowRight);

  // The pages leave their own size and alignment on the shared label style, so both are set again
  // before other drawing uses it.
  earnChipLabel->fontSize = screenHeight / 27;
  earnChipLabel->alignment = engine::TextAnchor::MiddleLeft;
  // The arrow's blink opacity is still in force here; without this line the back button would
  // blink with it.
  SetGuiAlpha(alpha);
  // The button comes first in the condition because the call also draws it. With the fade test
  // first, the button would be missing until the fade had passed the gate.
  if (Button(Rect(W - 0.09f * H, 0.91f * H, 0.08f * H, 0.08f * H), "", *backButton) && PassesFadeGate(alpha)) {
    scrollPosition.y = 0;
    Click();
    useGUILayout = false;
    ChangeStage(kStageMain);
  }
}

// Draws a single page around its own centre X: picture, number, heading and then the paragraph, or
// the chart on page 5. Counting starts at 0 here, so page 5 is the one shown as 6). Sizes are
// fractions of the screen height, while only the sliding distance depends on the width.
void MainMenuCamera::DrawHowToPage(int page) {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const int Hi = screenHeight;
  const int lang = TextLanguage();
  // The centre of the page, one screen width per page. At howToStep 2 page 2 sits at W / 2; at
  // 2.25 it has moved to 0.25 W and page 3 comes in at 1.25 W.
  const float X = W * (page + 0.5f) - howToStep * W;
  // The order must follow kPages, since the same page number picks the picture and the text.
  const StylePtr pictures[7] = {howToStep1, howToStep2, howToStep3, howToStep4, howToStep5, howToStep6, howToStep7};
  // Dividing by 3 gives half of what dividing by 1.5 gives, so starting 0.67 H / 3 left of X
  // centres a width of 0.67 H / 1.5. The offsets below use the same pair of divisors. The picture
  // reaches from 0.275 H down to 0.573 H.
  const Rect picture(X - 0.67f * H / 3, 2.2f * H / 8, 0.67f * H / 1.5f, 0.447f * H / 1.5f);

  // The half-transparent backing has to be drawn before the picture to lie behind it, and the full
  // fade value is restored in between.
  SetGuiAlpha(alpha * 0.5f);
  Box(picture, "", *styleBlack);
  SetGuiAlpha(alpha);
  Box(picture, "", *pictures[page]);

  // The common middle line of number and heading, 0.0625 H below the picture's lower edge. Page 5
  // sits 0.00625 H higher, which gives a little more space to the chart beneath.
  const float lineY = (page == 5 ? 2.65f : 2.7f) * H / 8 + 0.447f * H / 1.5f;
  earnChipLabel->alignment = engine::TextAnchor::MiddleLeft;
  earnChipLabel->fontSize = Hi / 20;
  // The number's column ends at X - 0.47 H / 3, exactly where the heading begins, so a change to
  // one width needs a change to the other.
  CentredLabel(Rect(X - 0.67f * H / 3, lineY, 0.1f * H / 1.5f, 0), std::to_string(page + 1) + ")", *earnChipLabel);
  if (page == 5) DrawDrawingChart();

  // Needed again although it was set for the number: on page 5 the chart has just left the
  // alignment at UpperLeft and its own small font size.
  earnChipLabel->alignment = engine::TextAnchor::MiddleLeft;
  // Headings of the last three pages get a smaller font. The division is between whole numbers: at
  // a height of 1920 the sizes are 54 and 45.
  earnChipLabel->fontSize = page < 4 ? Hi / 35 : Hi / 42;
  const PageText& text = kPages[lang][page];
  CentredLabel(Rect(X - 0.47f * H / 3, lineY, 0.55f * H / 1.5f, 0), text.heading, *earnChipLabel);
  // Page 5 ends here, so its empty paragraph and its row in kParagraphDivisor are not used; the
  // row only keeps the page numbers lined up.
  if (page == 5) return;

  earnChipLabel->alignment = engine::TextAnchor::UpperLeft;
  // The index order is page first, then language, the reverse of kPages. Swapping them would pick
  // wrong sizes, and Japanese, number 7, would run past the seven rows. A larger divisor means
  // smaller text: at a height of 1920, 35 gives 54 and 50 gives 38.
  earnChipLabel->fontSize = Hi / kParagraphDivisor[page][lang];
  // The Russian text of page 4 starts 0.025 H higher than the usual 0.7105 H, which gives this
  // paragraph more room downwards.
  const float top = (page == 4 && lang == lang::Russian ? 3.1f : 3.3f) * H / 8 + 0.447f * H / 1.5f;
  Label(Rect(X - 0.67f * H / 3, top, 0.67f * H / 1.5f, 0.447f * H / 1.5f), text.paragraph, *earnChipLabel);
}

// Draws the chart picture of page 5 with its two side labels and the legend. DrawHowToPage calls
// it after the number and before the heading. It changes the shared label's size and alignment, so
// the caller has to set both again before its next text.
void MainMenuCamera::DrawDrawingChart() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const int Hi = screenHeight;
  const int lang = TextLanguage();
  // The same centre as in DrawHowToPage with page 5 put in, so that the chart slides with its
  // page. Both formulas must change together.
  const float X = W * 5.5f - howToStep * W;
  // The chart is centred on X and reaches from about 0.692 H to 0.907 H. The labels and the legend
  // are placed by offsets of their own, so moving the picture means moving them as well.
  Box(Rect(X - 0.536f * H / 3, 3.15f * H / 8 + 0.447f * H / 1.5f, 0.536f * H / 1.5f, 0.51f * H * 0.632f / 1.5f), "",
      *styleDrawing);
  earnChipLabel->alignment = engine::TextAnchor::MiddleCenter;
  // Only the Japanese banker label is set smaller, 24 instead of 29 at a height of 1920; the size
  // goes back to the common one before the player label.
  earnChipLabel->fontSize = lang == lang::Japanese ? Hi / 80 : Hi / 65;
  // The text is centred 0.4 H / 3 left of the page's centre, near the chart's left edge, and 0.025
  // H below its top. CentredLabel keeps it on that line whatever its height.
  CentredLabel(Rect(X - 0.95f * H / 3, 3.35f * H / 8 + 0.447f * H / 1.5f, 0.55f * H / 1.5f, 0), kChartBanker[lang],
        *earnChipLabel);
  earnChipLabel->fontSize = Hi / 65;
  // Centred 0.08 H / 3 right of the page's centre and slightly higher than the banker label, near
  // the chart's upper edge.
  CentredLabel(Rect(X - 0.47f * H / 3, 3.26f * H / 8 + 0.447f * H / 1.5f, 0.55f * H / 1.5f, 0), kChartPlayer[lang],
        *earnChipLabel);
  // The rectangle is only one pixel high because the text is centred on it: it marks the legend's
  // middle line, about 0.012 H below the chart and above the row of dots.
  Label(Rect(X - 0.67f * H / 3, 3.15f * H / 8 + 0.477f * H / 1.5f + 0.49f * H * 0.632f / 1.5f, 0.67f * H / 1.5f, 1),
        kChartLegend[lang], *earnChipLabel);
  earnChipLabel->alignment = engine::TextAnchor::UpperLeft;
}
