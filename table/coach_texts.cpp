// The learning-mode coach's texts in eight languages and how a bubble's text is put together.
#include "table/coach_texts.h"

#include "engine/culture/culture.h"

namespace coach_texts {

// ---- outcome ----

const Eight kClosestPrefix = {
    "9'a en yakın olan kazanır. ",
    "Closest to 9 wins. ",
    "Gana quien más se acerque a 9. ",
    "Ganha quem chegar mais perto de 9. ",
    "Le plus proche de 9 gagne. ",
    "Побеждает тот, кто ближе к 9. ",
    "最接近9点的一方获胜。",
    "9に最も近い方が勝ちです。",
};

// As in the other tables of eight, the order is Turkish, English, Spanish, Portuguese, French,
// Russian, Chinese, Japanese, and the row is picked by the language index, so the order must not
// change. The first six end in a space because the outcome sentence follows directly; the Chinese
// and Japanese full stop needs none.
const Eight kSameTotalsPrefix = {
    "Toplamlar eşit. ",
    "Totals are same. ",
    "Los totales son iguales. ",
    "Os totais são iguais. ",
    "Les totaux sont égaux. ",
    "Суммы равны. ",
    "双方点数相同。",
    "合計が同じです。",
};

// The first six outcome sentences have no end mark because WithEnding adds "." or "!" to them. The
// Chinese and Japanese ones bring their own, and a mark added here to any of the others would show
// twice.
const Eight kPlayerWin = {
    "Oyuncu kazandı",
    "It's a win for the player",
    "Gana el jugador",
    "Vitória do jogador",
    "Le joueur gagne",
    "Победа игрока",
    "玩家获胜！",
    "プレイヤーの勝ちです！",
};

const Eight kPlayerNaturalWin = {
    "Oyuncu doğal el ile kazandı",
    "It is a natural win for the player",
    "El jugador gana con un natural",
    "O jogador vence com uma mão natural",
    "Le joueur gagne avec une main naturelle",
    "Игрок побеждает с натуральной комбинацией",
    "玩家以天生好牌获胜！",
    "プレイヤーのナチュラル勝ちです！",
};

const Eight kPush = {
    "El berabere bitti",
    "Round results in a push",
    "La ronda termina en empate",
    "A rodada termina em empate",
    "La manche se termine par une égalité",
    "Раунд заканчивается ничьей",
    "本局为和局。",
    "このラウンドは引き分けです。",
};

const Eight kBankerWin = {
    "Kasa kazandı",
    "It's a win for the banker",
    "Gana la banca",
    "Vitória do banqueiro",
    "Le banquier gagne",
    "Победа банкира",
    "庄家获胜！",
    "バンカーの勝ちです！",
};

const Eight kBankerNaturalWin = {
    "Kasa doğal el ile kazandı",
    "It is a natural win for the banker",
    "La banca gana con un natural",
    "O banqueiro vence com uma mão natural",
    "Le banquier gagne avec une main naturelle",
    "Банкир побеждает с натуральной комбинацией",
    "庄家以天生好牌获胜！",
    "バンカーのナチュラル勝ちです！",
};

// Text size as a share of the screen height, by language. 0 means no size tag, so the text keeps
// the size of the label it is shown in; here only Japanese is given a size.
const Factors kOutcomeSize = {0, 0, 0, 0, 0, 0, 0, 0.0235f};

// ---- pairs ----

const Eight kBothPairs = {
    "Hem oyuncu hem kasa için çift!",
    "It's pair for both the player and the banker!",
    "¡Pareja para el jugador y para la banca!",
    "Par para o jogador e para o banqueiro!",
    "Paire pour le joueur et pour le banquier!",
    "Пара и у игрока, и у банкира!",
    "玩家和庄家都是对子！",
    "プレイヤーとバンカーの両方がペアです！",
};

// The pair texts are complete with their end marks, the Spanish opening one included, since
// PairText does not pass them through WithEnding.
const Eight kPlayerPair = {
    "Oyuncu için çift!",
    "It's pair for the player!",
    "¡Pareja para el jugador!",
    "Par para o jogador!",
    "Paire pour le joueur!",
    "Пара у игрока!",
    "玩家是对子！",
    "プレイヤーがペアです！",
};

const Eight kBankerPair = {
    "Kasa için çift!",
    "It's pair for the banker!",
    "¡Pareja para la banca!",
    "Par para o banqueiro!",
    "Paire pour le banquier!",
    "Пара у банкира!",
    "庄家是对子！",
    "バンカーがペアです！",
};

const Factors kBothPairsSize = {0, 0, 0, 0, 0, 0, 0, 0.0235f};
const Factors kPlayerPairSize = {0, 0, 0, 0, 0, 0, 0, 0.0235f};
const Factors kBankerPairSize = {0, 0, 0, 0, 0, 0, 0, 0.023f};

// ---- third cards ----

const Eight kPlayerDraws = {
    "Kasa 8 veya 9 değilse, oyuncu 6'dan küçükse üçüncü kartı çeker.",
    "Player draws third card if he is less than 6, unless banker is 8 or 9.",
    "El jugador recibe una tercera carta si tiene menos de 6, salvo que la banca tenga 8 o 9.",
    "O jogador recebe a terceira carta se tiver menos de 6, a não ser que o banqueiro tenha 8 ou 9.",
    "Le joueur reçoit une troisième carte s'il a moins de 6, sauf si le banquier a 8 ou 9.",
    "Игрок берёт третью карту, если у него меньше 6, если только у банкира не 8 или 9.",
    "玩家点数小于6时抽第三张牌，除非庄家是8点或9点。",
    "バンカーが8か9でない限り、プレイヤーは6未満なら3枚目のカードを引きます。",
};
const Factors kPlayerDrawsSize = {0, 0, 0, 0, 0.023f, 0.024f, 0, 0.021f};

// Rows follow the Banker's total: row 0 serves 0 to 2, rows 1 to 4 serve 3, 4, 5 and 6. The
// sentences name the total and the Player's third cards it draws on, so a row moved here would
// explain the wrong rule. BankerDrawsText picks the row.
const std::array<Eight, 5> kBankerDraws = {{
    {"Kasa 3'ten küçük olduğu için üçüncü kartı çeker.",
     "Banker draws third card since he is less than 3.",
     "La banca recibe una tercera carta porque tiene menos de 3.",
     "O banqueiro recebe a terceira carta porque tem menos de 3.",
     "Le banquier reçoit une troisième carte car il a moins de 3.",
     "Банкир берёт третью карту, так как у него меньше 3.",
     "庄家点数小于3，所以抽第三张牌。",
     "バンカーは3未満なので、3枚目のカードを引きます。"},
    {"Kasa 3, oyuncunun üçüncü kartı 8 olmadığı için kart çeker.",
     "Banker is 3, he draws since player's third card isn't 8.",
     "La banca tiene 3 y recibe carta porque la tercera carta del jugador no es un 8.",
     "O banqueiro tem 3 e recebe carta porque a terceira carta do jogador não é 8.",
     "Le banquier a 3, il tire car la troisième carte du joueur n'est pas un 8.",
     "У банкира 3, он берёт карту, так как третья карта игрока не 8.",
     "庄家是3点，玩家的第三张牌不是8，所以庄家抽牌。",
     "バンカーは3です。プレイヤーの3枚目のカードが8ではないので、カードを引きます。"},
    {"Kasa 4, oyuncunun üçüncü kartı 2 ile 7 arasında olduğu için kart çeker.",
     "Banker is 4, he draws since player's third card is between 2 and 7.",
     "La banca tiene 4 y recibe carta porque la tercera carta del jugador está entre 2 y 7.",
     "O banqueiro tem 4 e recebe carta porque a terceira carta do jogador está entre 2 e 7.",
     "Le banquier a 4, il tire car la troisième carte du joueur est entre 2 et 7.",
     "У банкира 4, он берёт карту, так как третья карта игрока от 2 до 7.",
     "庄家是4点，玩家的第三张牌在2到7之间，所以庄家抽牌。",
     "バンカーは4です。プレイヤーの3枚目のカードが2から7の間なので、カードを引きます。"},
    {"Kasa 5, oyuncunun üçüncü kartı 4 ile 7 arasında olduğu için kart çeker.",
     "Banker is 5, he draws since player's third card is between 4 and 7.",
     "La banca tiene 5 y recibe carta porque la tercera carta del jugador está entre 4 y 7.",
     "O banqueiro tem 5 e recebe carta porque a terceira carta do jogador está entre 4 e 7.",
     "Le banquier a 5, il tire car la troisième carte du joueur est entre 4 et 7.",
     "У банкира 5, он берёт карту, так как третья карта игрока от 4 до 7.",
     "庄家是5点，玩家的第三张牌在4到7之间，所以庄家抽牌。",
     "バンカーは5です。プレイヤーの3枚目のカードが4から7の間なので、カードを引きます。"},
    {"Kasa 6, oyuncunun üçüncü kartı 6 veya 7 olduğu için kart çeker.",
     "Banker is 6, he draws since player's third card is 6 or 7.",
     "La banca tiene 6 y recibe carta porque la tercera carta del jugador es un 6 o un 7.",
     "O banqueiro tem 6 e recebe carta porque a terceira carta do jogador é 6 ou 7.",
     "Le banquier a 6, il tire car la troisième carte du joueur est un 6 ou un 7.",
     "У банкира 6, он берёт карту, так как третья карта игрока 6 или 7.",
     "庄家是6点，玩家的第三张牌是6或7，所以庄家抽牌。",
     "バンカーは6です。プレイヤーの3枚目のカードが6か7なので、カードを引きます。"},
}};
// Same rows as kBankerDraws and read with the same index, so the two must be changed together.
// Only French and Japanese are sized.
const std::array<Factors, 5> kBankerDrawsSize = {{
    {0, 0, 0, 0, 0.0235f, 0, 0, 0.023f},
    {0, 0, 0, 0, 0.0235f, 0, 0, 0.023f},
    {0, 0, 0, 0, 0.023f, 0, 0, 0.023f},
    {0, 0, 0, 0, 0.023f, 0, 0, 0.023f},
    {0, 0, 0, 0, 0.024f, 0, 0, 0.023f},
}};

// One sentence serves every Banker total below 6, because once the Player stands the Banker's draw
// depends on no third card. It therefore needs no rows by total.
const Eight kPlayerStood = {
    "Oyuncu durdu. Kasa 6'dan küçük olduğu için kart çeker.",
    "Player stood. Banker draws since he is less than 6.",
    "El jugador se planta. La banca recibe carta porque tiene menos de 6.",
    "O jogador parou. O banqueiro recebe carta porque tem menos de 6.",
    "Le joueur reste. Le banquier tire car il a moins de 6.",
    "Игрок остановился. Банкир берёт карту, так как у него меньше 6.",
    "玩家停牌。庄家点数小于6，所以抽牌。",
    "プレイヤーはスタンドしました。バンカーは6未満なので、カードを引きます。",
};
const Factors kPlayerStoodSize = {0, 0, 0, 0, 0.022f, 0, 0, 0};

// ---- the value lesson ----

const Eight kLessonBefore = {
    "Toplam 9'dan büyükse, değer ikinci basamaktır. Bu durumda ",
    "If a total is more than 9, second digit is the value. In this case, ",
    "Si un total es mayor que 9, su valor es el segundo dígito. En este caso, ",
    "Se um total for maior que 9, o valor é o segundo dígito. Neste caso, ",
    "Si vous obtenez une main supérieur à 9 alors la valeur de votre main sera le deuxième chiffre de la somme "
    "additionnée de vos cartes.",
    "Если сумма больше 9, её значение — вторая цифра. В данном случае ",
    "如果点数总和大于9，则以第二位数字为点数。本局为",
    "合計が9を超える場合は、2桁目の数字が値になります。この場合は",
};
// What follows the number in the value lesson. French is empty because its opening text is already
// a whole sentence with its own full stop.
const Eight kLessonAfter = {".", ".", ".", ".", "", ".", "点。", "です。"};
// False for French, whose sentence has no place for the number. If it were true, the digit would
// appear straight after the closing full stop.
const std::array<bool, 8> kLessonHasNumber = {true, true, true, true, false, true, true, true};
// The lesson reads the same for both sides, but the sizes differ: French takes 0.02 on the
// Player's side and 0.0215 on the Banker's, while Japanese takes 0.023 on both.
const Factors kLessonPlayerSize = {0, 0, 0, 0, 0.02f, 0.023f, 0.023f, 0.023f};
const Factors kLessonBankerSize = {0, 0, 0, 0, 0.0215f, 0.0225f, 0.0225f, 0.023f};

// ---- composing ----

namespace {

// Chinese and Japanese carry their own punctuation; the others end in "!" for a staked winner, else ".".
bool TakesEnding(int language) { return language != lang::Chinese && language != lang::Japanese; }

// `staked` chooses the end mark, and only in the six languages that take one; Chinese and Japanese
// return the sentence unchanged whether or not it is set. A staked Player win in Spanish gives
// "¡Gana el jugador!", an unstaked one "Gana el jugador.".
std::string WithEnding(int language, const char* sentence, bool staked) {
  if (!TakesEnding(language)) return sentence;
  // Spanish opens an exclamation as well as closing it.
  if (staked && language == lang::Spanish) return std::string("¡") + sentence + "!";
  return std::string(sentence) + (staked ? "!" : ".");
}

}  // namespace

// Puts the text in a size tag worked out from the screen height, so it keeps its proportion on
// different screens: a factor of 0.0235 at height 2000 gives a size of about 47. A factor of 0
// returns the text without a tag.
std::string Wrap(const std::string& body, float factor, int screenHeight) {
  if (factor <= 0) return body;
  return "<size=" + engine::Culture::FloatToString(static_cast<float>(screenHeight) * factor) + ">" + body + "</size>";
}

// `winner` is 0 for the Player and 1 for a push; any other value is read as the Banker. `natural`
// has no effect on a push. A new player also gets the short rule in front of the result.
std::string OutcomeText(int language, int winner, bool natural, bool newPlayer, bool staked, int screenHeight) {
  const int l = lang::TextLanguage(language);
  const float size = kOutcomeSize[l];
  if (winner == 1) {
    // The push's own prefix stays outside the size tag.
    std::string prefix = newPlayer ? kSameTotalsPrefix[l] : "";
    // For a new player in English with a stake this gives "Totals are same. Round results in a
    // push!". In Japanese only the second sentence is sized, and the prefix keeps the label's own
    // size.
    return prefix + Wrap(WithEnding(l, kPush[l], staked), size, screenHeight);
  }
  const bool player = winner == 0;
  const Eight& sentence = player ? (natural ? kPlayerNaturalWin : kPlayerWin) : (natural ? kBankerNaturalWin : kBankerWin);
  // In Chinese and Japanese the Banker's natural win stands alone.
  bool prefixed = newPlayer && !(natural && !player && !TakesEnding(l));
  std::string prefix = prefixed ? kClosestPrefix[l] : "";
  // Unlike the push, the prefix is inside the size tag here. The ending is put on the sentence
  // before the prefix is joined, so the Spanish "¡" opens after the prefix: "Gana quien más se
  // acerque a 9. ¡Gana la banca!".
  return Wrap(prefix + WithEnding(l, sentence[l], staked), size, screenHeight);
}

// Both pairs are tested first, otherwise a double pair would be announced as the Player's alone.
// With neither flag set the Banker's text is returned, so callers must already know that there is
// a pair.
std::string PairText(int language, bool playerPair, bool bankerPair, int screenHeight) {
  const int l = lang::TextLanguage(language);
  if (playerPair && bankerPair) return Wrap(kBothPairs[l], kBothPairsSize[l], screenHeight);
  if (playerPair) return Wrap(kPlayerPair[l], kPlayerPairSize[l], screenHeight);
  return Wrap(kBankerPair[l], kBankerPairSize[l], screenHeight);
}

std::string PlayerDrawsText(int language, int screenHeight) {
  const int l = lang::TextLanguage(language);
  return Wrap(kPlayerDraws[l], kPlayerDrawsSize[l], screenHeight);
}

std::string BankerDrawsText(int language, int bankerTotal, int screenHeight) {
  const int l = lang::TextLanguage(language);
  // Totals outside 3 to 5 are held to the end rows, which keeps the index within 0 to 4: 0 and 2
  // give row 0, 3 gives row 1, 5 gives row 3, and 6 or more gives row 4.
  int row = bankerTotal <= 2 ? 0 : bankerTotal >= 6 ? 4 : bankerTotal - 2;
  return Wrap(kBankerDraws[row][l], kBankerDrawsSize[row][l], screenHeight);
}

std::string PlayerStoodText(int language, int screenHeight) {
  const int l = lang::TextLanguage(language);
  return Wrap(kPlayerStood[l], kPlayerStoodSize[l], screenHeight);
}

// `value` is printed as given, so the caller passes the hand's value and not its raw total: for
// cards adding up to 15 it passes 5, and the English text ends "In this case, 5.". In French the
// value is left out.
std::string ValueLessonText(int language, bool playerSide, int value, int screenHeight) {
  const int l = lang::TextLanguage(language);
  std::string body = std::string(kLessonBefore[l]) + (kLessonHasNumber[l] ? std::to_string(value) : "") + kLessonAfter[l];
  // The side changes only the size; the words are the same for both hands.
  return Wrap(body, playerSide ? kLessonPlayerSize[l] : kLessonBankerSize[l], screenHeight);
}

}  // namespace coach_texts
