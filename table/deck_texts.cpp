// The table's texts in eight languages.
#include "table/deck_texts.h"

#include "engine/culture/culture.h"

namespace texts {

using lang::Eight;

// The entries run Turkish, English, Spanish, Portuguese, French, Russian, Chinese, Japanese, and
// the other tables here keep the same order. The position alone selects the language, so two
// swapped entries still compile but show players the wrong one. A new text needs all eight in this
// order.
const Eight kLabelPush = {"Berabere!", "Push!", "¡Empatado!", "Devolver!", "Égalité!", "Ничья!",
                          "平局\u200F！", "引き分け！"};
// The closing exclamation mark is part of each entry, full-width in Chinese and Japanese, so code
// that shows the label should not add its own. The characters stand in the source as they are,
// which means the file has to stay in UTF-8 for them to survive an edit.
const Eight kLabelLost = {"Kaybettin!", "You Lost!", "¡Perdiste!", "Você Perdeu!", "Vous Perdez!",
                          "Вы Проиграли!", "您输了！", "負けました！"};

// Deck::Awake reads entry 0 directly, without a language lookup, as the first value of pitchLabel.
// Moving another language to the front would therefore change the label the table is created with,
// besides breaking the order shared with the other tables.
const Eight kPitchLabel = {"DAĞIT", "DEAL", "REPARTIR", "DAR", "DISTRIBUER", "РАЗДАЧА", "交易", "配る>"};

// One full sentence per language, each ended by a comma. The commas matter: C++ joins neighbouring
// string literals, so a lost one would merge two languages into a single entry and move every
// later language up by one place.
const Eight kBonusText = {
    "Kısa video izle, anında kazan!",
    "Watch short video to earn chips!",
    "¡Ver un video corto para ganar fichas!",
    "Assista a um curto vídeo e ganhe fichas!",
    "Regardez cette video pour gagner des jetons!",
    "Посмотрите короткое видео и заработайте фишки!",
    "看视频短片以赚取筹码！",
    "チップを稼ぐには、ショートビデオを視聴してください。",
};

namespace {
// The Turkish text of tips 3 and 15, held once so that an edit reaches both. Being constexpr, it
// has its value before the tip table is built from it, whatever the order of initialisation at
// start-up. The other seven languages have a different text at each of the two indexes.
constexpr const char* kTipHistoryTr =
    "Son sonuçları takip etmek için sol üstteki 'Menü' düğmesine, ardından 'Geçmiş' düğmesine dokun.";
}  // namespace

// Turkish repeats the history tip at index 15.
const std::array<Eight, 17> kTips = {{
    {"Kasa bahsinde kasa avantajı, diğer iki bahisle karşılaştırıldığında en düşüktür.",
     "The house advantage on the banker bet is the lowest when compared to the other two bets.",
     "La ventaja de la casa en la apuesta a la banca es la más baja comparada con las otras dos apuestas.",
     "A vantagem da casa na aposta no banqueiro é a mais baixa em comparação com as outras duas apostas.",
     "L'avantage de la maison sur la mise sur le banquier est le plus faible comparé aux deux autres mises.",
     "Преимущество казино при ставке на банкира самое низкое по сравнению с двумя другими ставками.",
     "与其他两种投注相比，庄家投注的庄家优势最低。",
     "バンカーへのベットは、他の2つのベットに比べてハウスエッジが最も低くなっています。"},
    {"<b>DÜKKAN</b>'da çeşitli kart, fiş ve masa temaları bulabilirsin.",
     "You can find various card, chip and table themes in the <b>SHOP</b>.",
     "Puedes encontrar varios temas de cartas, fichas y mesas en la <b>TIENDA</b>.",
     "Você encontra vários temas de cartas, fichas e mesas na <b>LOJA</b>.",
     "Vous trouverez différents thèmes de cartes, de jetons et de tables dans la <b>BOUTIQUE</b>.",
     "В <b>МАГАЗИНЕ</b> вы найдёте разные темы карт, фишек и столов.",
     "你可以在<b>商店</b>中找到各种纸牌、筹码和牌桌主题。",
     "<b>ショップ</b>では、さまざまなカード、チップ、テーブルのテーマが見つかります。"},
    {"Martingale sistemini dene: Kazanana kadar her kayıptan sonra bahsini ikiye katla. Sonunda kazandığında bir birim kazanırsın.",
     "Try the Martingale betting system: Double up after each loss until you hit a win. When you finally win, you will win one unit.",
     "Prueba el sistema Martingala: dobla tu apuesta después de cada pérdida hasta que ganes. Cuando por fin ganes, ganarás una unidad.",
     "Experimente o sistema Martingale: dobre a aposta após cada derrota até ganhar. Quando finalmente ganhar, você ganhará uma unidade.",
     "Essayez la martingale : doublez votre mise après chaque perte jusqu'à ce que vous gagniez. Quand vous gagnez enfin, vous gagnez une unité.",
     "Попробуйте систему Мартингейл: удваивайте ставку после каждого проигрыша, пока не выиграете. Когда вы наконец выиграете, вы получите одну единицу.",
     "试试马丁格尔投注法：每次输后加倍下注，直到赢为止。当你终于赢了，你将赢得一个单位。",
     "マーチンゲール法を試してみましょう：勝つまで負けるたびにベットを倍にします。最後に勝てば、1単位の勝ちになります。"},
    {kTipHistoryTr,
     "You can keep track of the recent outcomes by hitting the 'Menu' button at the top-left and then hitting the 'History' button.",
     "Puedes seguir los resultados recientes pulsando el botón 'Menú' arriba a la izquierda y luego el botón 'Historial'.",
     "Você pode acompanhar os resultados recentes tocando no botão 'Menu' no canto superior esquerdo e depois no botão 'Histórico'.",
     "Vous pouvez suivre les derniers résultats en touchant le bouton 'Menu' en haut à gauche, puis le bouton 'Historique'.",
     "Следить за последними результатами можно, нажав кнопку «Меню» слева вверху, а затем кнопку «История».",
     "点击左上角的“菜单”按钮，再点击“历史”按钮，即可查看最近的结果。",
     "左上の「メニュー」ボタンを押してから「履歴」ボタンを押すと、最近の結果を確認できます。"},
    {"<b>Ekstra bonus</b> istiyorsan ana menüde sağ alttaki düğmeye tıkla.",
     "If you want <b>extra bonus</b>, click the button at the bottom-right at the main menu.",
     "Si quieres un <b>bono extra</b>, pulsa el botón de abajo a la derecha en el menú principal.",
     "Se quiser um <b>bônus extra</b>, toque no botão no canto inferior direito do menu principal.",
     "Pour un <b>bonus supplémentaire</b>, touchez le bouton en bas à droite du menu principal.",
     "Если хотите <b>дополнительный бонус</b>, нажмите кнопку справа внизу в главном меню.",
     "如果你想要<b>额外奖励</b>，请点击主菜单右下角的按钮。",
     "<b>追加ボーナス</b>が欲しい場合は、メインメニューの右下のボタンをクリックしてください。"},
    {"Oyunun kazanma düzenlerini incele. Bir düzen bulursan onu takip et.",
     "Study the winning patterns of the game. If you can find a pattern, follow it.",
     "Estudia los patrones ganadores del juego. Si encuentras un patrón, síguelo.",
     "Estude os padrões de vitória do jogo. Se encontrar um padrão, siga-o.",
     "Étudiez les séquences gagnantes du jeu. Si vous en trouvez une, suivez-la.",
     "Изучайте выигрышные закономерности игры. Если найдёте закономерность, следуйте ей.",
     "研究游戏的获胜规律。如果你找到了规律，就跟着它走。",
     "ゲームの勝ちパターンを研究しましょう。パターンが見つかったら、それに従いましょう。"},
    {"Hiçbir Corvelle sistemi satın alma! Geleneksel Martingale ya da Labouchere sistemine bağlı kal.",
     "Don't buy any corvelle systems! Stick with the traditional Martingale or Labouchere.",
     "¡No compres ningún sistema de Corvelle! Quédate con la Martingala tradicional o con Labouchere.",
     "Não compre nenhum sistema de Corvelle! Fique com o tradicional Martingale ou com o Labouchere.",
     "N'achetez aucun système de Corvelle ! Tenez-vous-en à la martingale classique ou à la Labouchère.",
     "Не покупайте никаких систем для Corvelle! Придерживайтесь классического Мартингейла или Лабушера.",
     "不要购买任何 Corvelle 系统！坚持传统的马丁格尔或拉布谢尔投注法。",
     "Corvelleの必勝法を買ってはいけません！昔ながらのマーチンゲール法かラブシェール法を使いましょう。"},
    {"Şansını fazla zorlama.", "Don't push your luck too hard.", "No tientes demasiado a la suerte.",
     "Não abuse da sorte.", "Ne forcez pas trop votre chance.", "Не испытывайте удачу слишком сильно.",
     "不要过分挑战你的运气。", "運に頼りすぎないようにしましょう。"},
    {"İçki içerken asla kart oynama!", "Never play cards when you're drinking!",
     "¡Nunca juegues a las cartas mientras bebes!", "Nunca jogue cartas enquanto estiver bebendo!",
     "Ne jouez jamais aux cartes en buvant de l'alcool !", "Никогда не играйте в карты, когда выпиваете!",
     "喝酒时千万不要玩牌！", "お酒を飲みながらカードで遊ばないでください！"},
    {"Asla bir kazanma serisinde olduğuna inanma.", "Never believe you're on a winning streak.",
     "Nunca creas que estás en una racha ganadora.", "Nunca acredite que está numa sequência de vitórias.",
     "Ne croyez jamais que vous êtes dans une série gagnante.", "Никогда не верьте, что у вас выигрышная серия.",
     "永远不要相信自己正处于连胜之中。", "自分が連勝中だと思い込まないでください。"},
    {"Mola vermeden, su içmeden, bir şeyler atıştırmadan asla uzun süre oynama.",
     "Never play for extended periods of time without taking a break, getting a drink of water, eating a snack.",
     "Nunca juegues durante mucho tiempo sin tomarte un descanso, beber agua o comer algo.",
     "Nunca jogue por longos períodos sem fazer uma pausa, beber água ou comer um lanche.",
     "Ne jouez jamais longtemps sans faire de pause, boire de l'eau ou manger un en-cas.",
     "Никогда не играйте подолгу без перерыва: выпейте воды, перекусите.",
     "不要长时间连续游戏，记得休息、喝水、吃点零食。",
     "休憩したり、水を飲んだり、軽食をとったりせずに長時間プレイしないでください。"},
    {"Paranın büyük bir kısmını asla tek bir pota yatırma.",
     "Don't ever commit a large portion of your money to one pot.",
     "Nunca apuestes una gran parte de tu dinero en un solo bote.",
     "Nunca aposte uma grande parte do seu dinheiro num único pote.",
     "Ne misez jamais une grande partie de votre argent sur un seul pot.",
     "Никогда не ставьте большую часть своих денег на один банк.",
     "永远不要把大部分钱押在一个底池上。",
     "お金の大部分を1つのポットに賭けないでください。"},
    {"Oynamadan önce tüm Corvelle bahislerinin oranlarının doğru olduğunu mutlaka kontrol et.",
     "Always check that the odds on offer for all the corvelle bets are correct before playing.",
     "Comprueba siempre que las cuotas de todas las apuestas de Corvelle son correctas antes de jugar.",
     "Antes de jogar, verifique sempre se as probabilidades de todas as apostas de Corvelle estão corretas.",
     "Avant de jouer, vérifiez toujours que les cotes proposées pour toutes les mises de Corvelle sont correctes.",
     "Перед игрой всегда проверяйте, что коэффициенты всех ставок Corvelle указаны верно.",
     "游戏前务必确认所有 Corvelle 投注的赔率都正确。",
     "プレイする前に、すべてのCorvelleベットのオッズが正しいか必ず確認してください。"},
    {"Corvelle bir şans oyunudur. Masalarda çok yüksek bahisler oynanıyorsa geri çekilmek daha iyidir.",
     "Corvelle is a game of fortune. If the tables are playing on very high stakes, then it's better to back off.",
     "Corvelle es un juego de azar. Si en las mesas se juega con apuestas muy altas, es mejor retirarse.",
     "Corvelle é um jogo de sorte. Se as mesas estiverem jogando com apostas muito altas, é melhor recuar.",
     "Corvelle est un jeu de hasard. Si les tables jouent très gros, mieux vaut se retirer.",
     "Corvelle — игра удачи. Если за столами играют по очень высоким ставкам, лучше отступить.",
     "Corvelle 是一种运气游戏。如果牌桌上的赌注很高，最好退出。",
     "Corvelleは運のゲームです。テーブルの賭け金が非常に高い場合は、手を引いたほうがよいでしょう。"},
    {"Düşük bahislerle başla, şans yüzüne gülüyorsa miktarları yavaş yavaş artır.",
     "Start with low bets and if luck seems favorable, then increase the amounts gradually.",
     "Empieza con apuestas bajas y, si la suerte parece favorable, aumenta las cantidades poco a poco.",
     "Comece com apostas baixas e, se a sorte parecer favorável, aumente os valores aos poucos.",
     "Commencez par de petites mises et, si la chance semble vous sourire, augmentez-les progressivement.",
     "Начинайте с небольших ставок и, если удача на вашей стороне, постепенно увеличивайте их.",
     "从小额投注开始，如果运气不错，再逐渐增加投注额。",
     "少額のベットから始め、運が向いてきたら少しずつ金額を増やしましょう。"},
    {kTipHistoryTr,
     "Look for casinos where the house charges are less. You can find places with commissions as low as 2.75f% to 4%",
     "Busca casinos donde la comisión de la casa sea menor. Puedes encontrar lugares con comisiones de solo el 2,75% al 4%.",
     "Procure cassinos onde a comissão da casa seja menor. Há lugares com comissões de apenas 2,75% a 4%.",
     "Cherchez les casinos où la commission de la maison est la plus faible. On en trouve avec des commissions de 2,75 % à 4 % seulement.",
     "Ищите казино с меньшей комиссией. Есть места, где комиссия всего от 2,75% до 4%.",
     "寻找抽水较低的赌场。你可以找到佣金低至 2.75% 到 4% 的地方。",
     "手数料の低いカジノを探しましょう。手数料が2.75%から4%という低いところもあります。"},
    {"Beraberlik bahsi, %15'lik kasa avantajıyla oyuncu için en kötü bahistir. Çok güçlü bir hissin olmadıkça beraberliğe bahis yapma.",
     "Tie bet is the worst bet for player with a house edge of 15%. Never bet for tie unless you have a very strong feeling.",
     "La apuesta al empate es la peor para el jugador, con una ventaja de la casa del 15%. Nunca apuestes al empate a menos que tengas un presentimiento muy fuerte.",
     "A aposta no empate é a pior para o jogador, com uma vantagem da casa de 15%. Nunca aposte no empate, a não ser que tenha um pressentimento muito forte.",
     "La mise sur l'égalité est la pire pour le joueur, avec un avantage de la maison de 15 %. Ne misez jamais sur l'égalité sauf si vous avez une très forte intuition.",
     "Ставка на ничью — худшая для игрока: преимущество казино 15%. Никогда не ставьте на ничью, если у вас нет очень сильного предчувствия.",
     "和局投注对玩家来说是最差的投注，庄家优势高达 15%。除非你有非常强烈的感觉，否则不要押和局。",
     "タイへのベットはハウスエッジが15%もあり、プレイヤーにとって最悪のベットです。よほど強い予感がない限り、タイには賭けないでください。"},
}};

// Each row holds a size factor, the text before the number and the text after it, and Compose
// joins them. The number 8 in English gives "Player got a natural 8. Third cards won't be drawn."
// Spaces around the number belong to the two text parts, since none are added later; the Chinese
// and Japanese rows have none. A factor of 0 leaves the text at the size of the style that draws
// it.
const EightWithNumber kPlayerNatural = {{
    {0, "Oyuncu doğal ", " çekti. Üçüncü kartlar çekilmeyecek."},
    {0, "Player got a natural ", ". Third cards won't be drawn."},
    {0, "El jugador ha obtenido un ", " natural. No se pedirán terceras cartas."},
    {0.024f, "O Jogador conseguiu uma mão natural (", "). Terceiras cartas não serão pescadas."},
    {0.023f, "Le joueur à une main naturelle égale à ", ". Il ne recevra donc pas de troisième carte."},
    {0, "У игрока с раздачи 2-х карт выпало ", ". Третьи карты не сдаются."},
    {0, "玩家抽到了和为", "的好牌。不能继续抽第三张牌了。"},
    {0.023f, "プレイヤーは、", "点の場合はナチュラルとして、3枚目のカードは配られません。"},
}};

const EightWithNumber kBankerNatural = {{
    {0, "Kasa doğal ", " çekti. Üçüncü kartlar çekilmeyecek."},
    {0, "Banker got a natural ", ". No more cards will be drawn."},
    {0, "La Banca ha obtenido un ", " natural. No se pedirán más cartas."},
    {0, "O Banqueiro conseguiu uma mão natural (", "). Não haverá mais cartas para pescar."},
    {0.024f, "Le banquier à une main naturelle égale à ", ". Il ne recevra donc aucune carte supplémentaire."},
    {0, "У банкира с раздачи 2-х карт выпало ", ". Карты больше не сдаются."},
    {0, "庄家抽到了和为", "的好牌。不能继续抽牌了。"},
    {0.022f, "バンカーは、", "点の場合はナチュラルとして、これ以上のカードは配られません。"},
}};

// These sentences have no place for a number, yet Compose still inserts whatever it is given
// between the two parts. The caller has to pass an empty string, because a 9 would come out as
// "Banker also got a natural!9". Sharing the row type with the two tables above lets the Russian
// and Japanese sentences carry a size factor, which a plain table of eight strings cannot do.
const EightWithNumber kBankerAlsoNatural = {{
    {0, "Kasa da doğal çekti!", ""},
    {0, "Banker also got a natural!", ""},
    {0, "¡La Banca también ha obtenido un natural!", ""},
    {0, "O Banqueiro também conseguiu uma mão natural!", ""},
    {0, "Le Banquier a aussi une main naturelle!", ""},
    {0.023f, "У банкира с раздачи двух карт также 8 или 9 (натуральная комбинация)!", ""},
    {0, "庄家也抽到了好牌！", ""},
    {0.024f, "バンカーもナチュラルを得ました！", ""},
}};

// CommitRound picks one of these for the help bubble at the deal, when help is on and the stored
// round count is 3 or less. The entries carry no size factor, so a longer translation is not
// shrunk to fit: it has to suit a bubble 0.4 of the screen height wide and 0.17 high, for example
// 400 by 170 at a height of 1000.
const Eight kDealBubble = {
    "İlk olarak, oyuncu ve kasa 2'şer kart çekecek.",
    "Now, Player and banker will get 2 cards each.",
    "Cuatro cartas son asignadas al Jugador y a la Banca.",
    "Quatro cartas são dadas para o Jogador e o Banqueiro.",
    "Quatre cartes sont distribuées au joueur et au banquier.",
    "Игрок и Банкир получают по две карты.",
    "玩家和庄家会被发给两张纸牌。",
    "プレイヤーとバンカーにカードが1枚ずつ配られます。",
};

// The wide letter spacing is made of real spaces inside the strings, in each of the languages. A
// new or changed caption has to be typed the same way to match the rest, and a search for the
// unspaced word will not find it.
const Eight kEarningsCaption = {"K a z a n ç", "E a r n i n g s", "G a n a r", "G a n h a n d o",
                                "R e v e n u s", "З а р а б о т о к", "收 益", "獲 得"};
// Spaced like the earnings caption, with one space between characters. An accented letter such as
// the one in the French entry counts as a single character, and so do the small kana in the
// Japanese one, so each stands alone between its spaces.
const Eight kCashCaption = {"B a k i y e", "C a s h", "D i n e r o", "D i n h e i r o", "E s p è c e s",
                            "Н а л и ч н ы е", "现 金", "キ ャ ッ シ ュ"};

// Builds a sentence in two steps: the number goes between the two halves of the chosen row, then
// the result is wrapped in a size tag if that row asks for one. The number arrives as ready text,
// so its formatting is the caller's choice, and an empty string is allowed for sentences without a
// number.
std::string Compose(const EightWithNumber& table, int language, const std::string& number, int screenHeight) {
  // The row index comes from lang::TextLanguage and not from the raw argument, so the value it
  // returns must be a valid position among the eight rows. The row is only referenced here, which
  // is enough because it is used within this call.
  const WithNumber& t = table[lang::TextLanguage(language)];
  // The parts are joined exactly as stored, with no separator. The sentence is complete before the
  // size is looked at, so the plain and the sized result have the same words.
  std::string body = std::string(t.before) + number + t.after;
  // Rows with a factor of 0 leave here without a tag. Without this test they would be wrapped in a
  // size of 0 instead of keeping the normal text size.
  if (t.sizeFactor <= 0) return body;
  // The size is a share of the screen height, so the sentence keeps its proportion on different
  // screens. A factor of 0.024 gives about 24 at a height of 1000 and about 48 at 2000.
  float size = static_cast<float>(screenHeight) * t.sizeFactor;
  // The size need not be whole: a height of 750 with a factor of 0.023 gives about 17.25. The
  // closing tag ends the effect with this sentence, so text appended after it keeps its own size.
  // The result must be drawn with rich text enabled, or the tags would appear as plain characters.
  return "<size=" + engine::Culture::FloatToString(size) + ">" + body + "</size>";
}

}  // namespace texts
