/*
 * Holds the rule texts as one constant record of patterns per language and finds the record for a
 * language name. The records fill the same fields, and wordings lines them up with languageNames,
 * so the position of a name is also the position of its record. ruleWording searches the names and
 * gives the address of the matching record. The gaps carry no numbers of their own, so a
 * translation has to keep hunters before huts and regular before bonus cards. The records are
 * compile-time constants: the pointers stay valid for the whole run and nobody frees them.
 */
#include "localization/rule_wordings.h"

#include "localization/languages.h"

#include <algorithm>

namespace Tessavon {
namespace {

// First in wordings, so it answers to the first language name. fieldIntro ends in a colon, the two
// lines about points go on from it and end in a semicolon, and tigers closes the sentence with a
// full stop. An edit to one of them has to keep that chain readable.
constexpr RuleWording russian = {
    .supply = "У каждого игрока есть {} охотников и {} хижины.",
    .deck = "В игре доступно {} обычных и {} бонусных карточек",
    .fieldIntro = "Если игрок занимает луг охотником, то в конце игры он получает:",
    .equalAnimals = "по 2 очка за каждого мамонта, носорога и оленя на этом лугу;",
    .gradedAnimals =
        "3 очка за каждого мамонта, 2 очка за каждого носорога и 1 очко за каждого оленя на этом лугу;",
    .tigers = "если на лугу есть тигры, каждый тигр забирает одного оленя.",
    .laying = "Игроки по очереди выкладывают карточки на игровое поле. В игре {} обычных и {} бонусных "
              "карточек. На карточках изображены три области: леса, реки и луга. Лес нужно приставлять к "
              "лесу, реку к реке, а луг к лугу.",
    .modeSupply = "У каждого игрока есть {} охотников и {} хижины.",
};

// The literal of laying breaks between its second gap and the counting word. Adjacent literals
// join with nothing between them, so 8 bonus cards read 8張 without a space.
constexpr RuleWording chinese = {
    .supply = "每個玩家有{}個獵人和{}個小屋。",
    .deck = "遊戲中有 {}張普通卡和 {}張獎勵卡",
    .fieldIntro = "若玩家以獵人佔據草原，遊戲結束時可獲得：",
    .equalAnimals = "該草原上每隻猛獁象、犀牛和鹿各2分；",
    .gradedAnimals = "該草原上每隻猛獁象3分、每隻犀牛2分、每隻鹿1分；",
    .tigers = "若草原上有老虎，每隻老虎會吃掉一隻鹿。",
    .laying = "玩家輪流將卡牌放到版圖上。遊戲中有{}張普通卡和{}"
              "張獎勵卡。卡牌上有三種區域：森林、河流和草原。森林必須接森林，河流接河流，草原接草原。",
    .modeSupply = "每個玩家有{}個獵人和{}個小屋。",
};

// Where a text is split over several literals, the space between the words stands at the end of
// the upper part. Without it the joined text would run them together, as in "aufdieser".
constexpr RuleWording german = {
    .supply = "Jeder Spieler hat {} Jäger und {} Hütten.",
    .deck = "Es gibt {} reguläre und {} Bonuskarten im Spiel",
    .fieldIntro = "Besetzt ein Spieler eine Wiese mit einem Jäger, erhält er am Ende des Spiels:",
    .equalAnimals = "2 Punkte für jedes Mammut, jedes Nashorn und jeden Hirsch auf dieser Wiese;",
    .gradedAnimals = "3 Punkte für jedes Mammut, 2 Punkte für jedes Nashorn und 1 Punkt für jeden Hirsch auf "
                     "dieser Wiese;",
    .tigers = "gibt es Tiger auf der Wiese, reißt jeder Tiger einen Hirsch.",
    .laying = "Die Spieler legen reihum Karten auf das Spielfeld. Es gibt {} reguläre Karten und {} "
              "Bonuskarten im Spiel. Die Karten zeigen drei Gebiete: Wälder, Flüsse und Wiesen. Wald muss an "
              "Wald, Fluss an Fluss und Wiese an Wiese liegen.",
    .modeSupply = "Jeder Spieler hat {} Jäger und {} Hütten.",
};

// supply and modeSupply are worded differently here, so a change to one has to be made in the
// other by hand. The parts of laying join without a space, as the script puts none between words.
constexpr RuleWording japanese = {
    .supply = "各プレイヤーには{}人のハンター と{}人の小屋があります。",
    .deck = "ゲームには {}枚のレギュラ ーカードと {}枚のボーナスカ ードがあります",
    .fieldIntro = "ハンターで草原を占有しているプレイヤーは、ゲーム終了時に次の得点を得ます。",
    .equalAnimals = "その草原のマンモス、サイ、シカ1頭につき2点。",
    .gradedAnimals = "その草原のマンモス1頭につき3点、サイ1頭につき2点、シカ1頭につき1点。",
    .tigers = "草原にトラがいる場合、トラ1頭につきシカ1頭が奪われます。",
    .laying = "プレイヤーは順番にカードを盤面に置きます。ゲームには通常カード{}枚とボーナスカード{}"
              "枚があります。カードには森、川、草原の3種類のエリアが描かれています。森は森に、川は川に、草原"
              "は草原につなげます。",
    .modeSupply = "各プレイヤーはハンター{}人と小屋{}軒を持っています。",
};

constexpr RuleWording french = {
    .supply = "Chaque joueur a {} chasseurs et {} huttes.",
    .deck = "Il y a {} cartes régulières et {} cartes bonus disponibles dans le jeu",
    .fieldIntro = "Si un joueur occupe une prairie avec un chasseur, il reçoit à la fin de la partie\u00A0:",
    .equalAnimals = "2 points pour chaque mammouth, rhinocéros et cerf de cette prairie\u00A0;",
    .gradedAnimals =
        "3 points par mammouth, 2 points par rhinocéros et 1 point par cerf de cette prairie\u00A0;",
    .tigers = "s’il y a des tigres dans la prairie, chaque tigre emporte un cerf.",
    .laying =
        "À tour de rôle, les joueurs posent des cartes sur le plateau. Le jeu compte {} cartes ordinaires et "
        "{} cartes bonus. Les cartes montrent trois zones\u00A0: forêts, rivières et prairies. Il faut "
        "placer la forêt contre la forêt, la rivière contre la rivière et la prairie contre la prairie.",
    .modeSupply = "Chaque joueur a {} chasseurs et {} huttes.",
};

// The points are fixed parts of the text, not gaps: a mammoth, a rhino and two deer make 3 + 2 + 2
// = 7 by gradedAnimals and 4 * 2 = 8 by equalAnimals. Other points would mean new texts in all ten
// records.
constexpr RuleWording english = {
    .supply = "Each player has {} hunters and {} huts.",
    .deck = "There are {} regular and {} bonus cards available in the game",
    .fieldIntro =
        "If a player occupies the field as a hunter, then at the end of the game the player receives:",
    .equalAnimals = "2 points for each mammoth, rhino and deer in this field;",
    .gradedAnimals =
        "3 points for each mammoth, 2 points for each rhinoceros and 1 point for each deer in this field;",
    .tigers = "if there are tigers in the field, each tiger takes one deer.",
    .laying = "Each player takes turns placing cards on the playing field. There are {} ordinary and {} "
              "bonus cards in the game. The cards depict three areas: forests, rivers and fields. You need "
              "to set the forest to the forest, the river to the river, the field to the field.",
    .modeSupply = "Each player has {} hunters and {} huts.",
};

// A counting word follows each card or supply number. supply and deck put a space before it,
// laying and modeSupply do not, so five hunters read "5 명" in supply and "5명" in modeSupply.
constexpr RuleWording korean = {
    .supply = "각 플레이어는 {} 명의 사냥꾼과 {} 개의 오두막을 가지고 있습니다.",
    .deck = "게임에는 {} 개의 일반 카드와 {} 개의 보너스 카드가 있습니다.",
    .fieldIntro = "사냥꾼으로 들판을 차지한 플레이어는 게임이 끝날 때 다음 점수를 받습니다.",
    .equalAnimals = "그 들판의 매머드, 코뿔소, 사슴 한 마리당 2점.",
    .gradedAnimals = "그 들판의 매머드 한 마리당 3점, 코뿔소 한 마리당 2점, 사슴 한 마리당 1점.",
    .tigers = "들판에 호랑이가 있으면 호랑이 한 마리가 사슴 한 마리를 잡아갑니다.",
    .laying = "플레이어는 차례대로 게임판에 카드를 놓습니다. 게임에는 일반 카드 {}장과 보너스 카드 {}장이 "
              "있습니다. 카드에는 숲, 강, 들판의 세 가지 영역이 그려져 있습니다. 숲은 숲에, 강은 강에, "
              "들판은 들판에 이어야 합니다.",
    .modeSupply = "각 플레이어는 사냥꾼 {}명과 오두막 {}개를 가지고 있습니다.",
};

// deck and laying name the cards once, with the regular ones, and the bonus number leans on that
// noun: "y 8 de bonificación". Swapping the halves would leave it without one.
constexpr RuleWording spanish = {
    .supply = "Cada jugador tiene {} cazadores y {} cabañas",
    .deck = "Hay {} cartas regulares y {} de bonificación disponibles en el juego",
    .fieldIntro = "Si un jugador ocupa una pradera con un cazador, al final de la partida recibe:",
    .equalAnimals = "2 puntos por cada mamut, rinoceronte y ciervo de esa pradera;",
    .gradedAnimals =
        "3 puntos por cada mamut, 2 puntos por cada rinoceronte y 1 punto por cada ciervo de esa pradera;",
    .tigers = "si hay tigres en la pradera, cada tigre se lleva un ciervo.",
    .laying = "Los jugadores colocan cartas en el tablero por turnos. El juego tiene {} cartas normales y {} "
              "de bonificación. Las cartas muestran tres zonas: bosques, ríos y praderas. Hay que unir "
              "bosque con bosque, río con río y pradera con pradera.",
    .modeSupply = "Cada jugador tiene {} cazadores y {} cabañas.",
};

// Vowel signs are characters of their own here, and each character of this script takes three
// bytes in UTF-8. The size of such a view therefore counts neither letters nor columns, and must
// not be used to cut the text.
constexpr RuleWording hindi = {
    .supply = "प्रत्येक खिलाड़ी में {} शिकारी और {} झोपड़े होते हैं।",
    .deck = "खेल में {} नियमित और {} बोनस कार्ड उपलब्ध हैं",
    .fieldIntro = "यदि कोई खिलाड़ी शिकारी से मैदान पर कब्ज़ा करता है, तो खेल के अंत में उसे मिलते हैं:",
    .equalAnimals = "उस मैदान के हर मैमथ, गैंडे और हिरण के लिए 2 अंक;",
    .gradedAnimals = "उस मैदान के हर मैमथ के लिए 3 अंक, हर गैंडे के लिए 2 अंक और हर हिरण के लिए 1 अंक;",
    .tigers = "यदि मैदान में बाघ हैं, तो हर बाघ एक हिरण ले जाता है।",
    .laying = "खिलाड़ी बारी-बारी से बोर्ड पर कार्ड रखते हैं। खेल में {} साधारण और {} बोनस कार्ड हैं। कार्डों पर तीन क्षेत्र बने "
              "हैं: जंगल, नदियाँ और मैदान। जंगल को जंगल से, नदी को नदी से और मैदान को मैदान से जोड़ना होता है।",
    .modeSupply = "हर खिलाड़ी के पास {} शिकारी और {} झोपड़े होते हैं।",
};

// Last in wordings, so it answers to the last name. A further language needs a record and an entry
// at the same position in both wordings and languageNames.
constexpr RuleWording portuguese = {
    .supply = "Cada jogador tem {} caçadores e {} cabanas.",
    .deck = "Existem {} cartas regulares e {} cartas de bônus disponíveis no jogo",
    .fieldIntro = "Se um jogador ocupa um campo com um caçador, no fim da partida ele recebe:",
    .equalAnimals = "2 pontos por cada mamute, rinoceronte e cervo nesse campo;",
    .gradedAnimals =
        "3 pontos por cada mamute, 2 pontos por cada rinoceronte e 1 ponto por cada cervo nesse campo;",
    .tigers = "se houver tigres no campo, cada tigre leva um cervo.",
    .laying = "Os jogadores se revezam colocando cartas no tabuleiro. O jogo tem {} cartas comuns e {} "
              "cartas de bônus. As cartas mostram três áreas: florestas, rios e campos. É preciso unir "
              "floresta com floresta, rio com rio e campo com campo.",
    .modeSupply = "Cada jogador tem {} caçadores e {} cabanas.",
};

/// In the order of `languageNames`.
constexpr std::array wordings = {russian, chinese, german,  japanese, french,
                                 english, korean,  spanish, hindi,    portuguese};

} // namespace

// The name has to match exactly, letter case included. Callers must test the result for null
// before they read a field.
const RuleWording* ruleWording(std::string_view language) {
    const auto* found = std::ranges::find(languageNames, language);
    // The distance from the first name is the index: the third name gives 2, and the entry at 2 is
    // german. If the names ever outnumbered the records, at would throw instead of reading past
    // the array.
    return found == languageNames.end() ? nullptr : &wordings.at(found - languageNames.begin());
}

} // namespace Tessavon
