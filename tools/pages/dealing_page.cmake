# Writes the dealing source pages into the asset folder: the source files that fill the shoe, shuffle it
# and deal by the third-card rules, with the random generator the shuffle draws from, copied at build time
# into one page per language, so the page a player opens always shows the code of the build that runs.
#   cmake -DSOURCE_DIR=<the repository> -DFILES=<paths in it, comma-separated> -DOUT_DIR=<the asset folder>/pages
#         -P dealing_page.cmake
string(REPLACE "," ";" DEALING_FILES "${FILES}")

set(TITLE_tr "Corvelle — kartlar nasıl dağıtılır")
set(INTRO_tr "Bu sayfa, Corvelle'in bu kopyasında kart kutusunu (shoe) dolduran, karıştıran ve kartları sabit üçüncü kart kurallarına göre dağıtan kodu gösterir: <code>table/deck_shoe.cpp</code>, ardından karıştırmanın sayılarını aldığı rastgele sayı üreteci (<code>engine/core/</code>). Dosyalar bu kopya derlenirken oyunun kaynağından kopyalandı; yani çalışan kod budur.")
set(TITLE_en "Corvelle — how the cards are dealt")
set(INTRO_en "This page shows the code that fills the shoe, shuffles it and deals the cards by the fixed third-card rules in this copy of Corvelle: <code>table/deck_shoe.cpp</code>, then the random generator the shuffle draws its numbers from (<code>engine/core/</code>). The files were copied from the game's source when this copy was built, so this is the code that runs.")
set(TITLE_es "Corvelle — cómo se reparten las cartas")
set(INTRO_es "Esta página muestra el código que llena el sabot, lo baraja y reparte las cartas según las reglas fijas de la tercera carta en esta copia de Corvelle: <code>table/deck_shoe.cpp</code> y, después, el generador aleatorio del que el barajado toma sus números (<code>engine/core/</code>). Los archivos se copiaron del código fuente del juego al compilar esta copia, así que es el código que se ejecuta.")
set(TITLE_pt "Corvelle — como as cartas são distribuídas")
set(INTRO_pt "Esta página mostra o código que enche o sapato, embaralha as cartas e as distribui pelas regras fixas da terceira carta nesta cópia do Corvelle: <code>table/deck_shoe.cpp</code> e, depois, o gerador aleatório de onde o embaralhamento tira seus números (<code>engine/core/</code>). Os arquivos foram copiados do código-fonte do jogo quando esta cópia foi compilada; portanto, este é o código que está rodando.")
set(TITLE_fr "Corvelle — comment les cartes sont distribuées")
set(INTRO_fr "Cette page montre le code qui remplit le sabot, le mélange et distribue les cartes selon les règles fixes de la troisième carte dans cette copie de Corvelle&nbsp;: <code>table/deck_shoe.cpp</code>, puis le générateur aléatoire dont le mélange tire ses nombres (<code>engine/core/</code>). Les fichiers ont été copiés depuis le code source du jeu lors de la compilation de cette copie&nbsp;: c'est donc le code qui tourne.")
set(TITLE_ru "Corvelle — как раздаются карты")
set(INTRO_ru "На этой странице показан код, который в этой копии Corvelle заполняет шу, тасует карты и раздаёт их по неизменным правилам третьей карты: <code>table/deck_shoe.cpp</code>, а за ним генератор случайных чисел, из которого тасовка берёт свои числа (<code>engine/core/</code>). Файлы скопированы из исходного кода игры при сборке этой копии, так что это именно тот код, который работает.")
set(TITLE_zh "Corvelle — 如何发牌")
set(INTRO_zh "本页显示在这份 Corvelle 中装填牌靴、洗牌并按固定的第三张牌规则发牌的代码：<code>table/deck_shoe.cpp</code>，其后是洗牌取数所用的随机数生成器（<code>engine/core/</code>）。这些文件是在构建这份游戏时从游戏源代码复制过来的，因此正是实际运行的代码。")
set(TITLE_ja "Corvelle — カードの配り方")
set(INTRO_ja "このページには、この Corvelle でシューにカードを入れ、シャッフルし、固定の第 3 カードのルールに従って配るコードを載せています。<code>table/deck_shoe.cpp</code> と、シャッフルが数を取り出す乱数生成器（<code>engine/core/</code>）です。どのファイルも、このゲームをビルドしたときにソースからコピーされたもので、実際に動いているコードそのものです。")

set(PAGE_SOURCES "")
foreach(name ${DEALING_FILES})
  file(READ "${SOURCE_DIR}/${name}" code)
  string(REPLACE "&" "&amp;" code "${code}")
  string(REPLACE "<" "&lt;" code "${code}")
  string(REPLACE ">" "&gt;" code "${code}")
  string(APPEND PAGE_SOURCES "<h2><code>${name}</code></h2>\n<pre><code>${code}</code></pre>\n")
endforeach()

file(MAKE_DIRECTORY "${OUT_DIR}")
foreach(PAGE_LANGUAGE tr en es pt fr ru zh ja)
  set(PAGE_TITLE "${TITLE_${PAGE_LANGUAGE}}")
  set(PAGE_INTRO "${INTRO_${PAGE_LANGUAGE}}")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/dealing.html.in" "${OUT_DIR}/dealing.${PAGE_LANGUAGE}.html" @ONLY)
endforeach()
