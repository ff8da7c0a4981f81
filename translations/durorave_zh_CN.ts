<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_HK">
<context>
    <name>Game</name>
    <message>
        <source>Name is empty<byte value="xd"/><byte value="xd"/>請選定名字</source>
        <translation>Name is empty<byte value="xd"/><byte value="xd"/>请选定名字</translation>
    </message>
    <message>
        <source>Some files are missing.<byte value="xd"/><byte value="xd"/>Cannot run Durorave</source>
        <translation>Some files are missing.<byte value="xd"/><byte value="xd"/>Cannot run Durorave</translation>
    </message>
    <message>
        <source>密碼錯誤！</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>賭神</source>
        <translation>赌神</translation>
    </message>
    <message>
        <source>賭聖</source>
        <translation>赌圣</translation>
    </message>
    <message>
        <source>賭王</source>
        <translation>赌王</translation>
    </message>
    <message>
        <source>賭霸</source>
        <translation>赌霸</translation>
    </message>
    <message>
        <source>賭俠</source>
        <translation>赌侠</translation>
    </message>
    <message>
        <source>賭徒</source>
        <translation>赌徒</translation>
    </message>
    <message>
        <source>賭仔</source>
        <translation>赌仔</translation>
    </message>
    <message>
        <source>賭鬼</source>
        <translation>赌鬼</translation>
    </message>
    <message>
        <source>賭屎</source>
        <translation>赌屎</translation>
    </message>
    <message>
        <source>級別</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>勝:負</source>
        <translation>胜:负</translation>
    </message>
    <message>
        <source>All Singles</source>
        <translation>All Singles</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Two Pairs</source>
        <translation>Two Pairs</translation>
    </message>
    <message>
        <source>三條</source>
        <translation>三条</translation>
    </message>
    <message>
        <source>蛇</source>
        <translation>蛇</translation>
    </message>
    <message>
        <source>花</source>
        <translation>花</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>四條</source>
        <translation>四条</translation>
    </message>
    <message>
        <source>同花順</source>
        <translation>同花顺</translation>
    </message>
    <message>
        <source>退出此局</source>
        <translation>退出此局</translation>
    </message>
    <message>
        <source>我下注 $%1<byte value="xd"/>輪到你</source>
        <translation>我下注 $%1<byte value="xd"/>轮到你</translation>
    </message>
    <message>
        <source>跟 $%1</source>
        <translation>跟 $%1</translation>
    </message>
    <message>
        <source>加注 $</source>
        <translation>加注 $</translation>
    </message>
    <message>
        <source>你話事<byte value="xd"/>下注多少？</source>
        <translation>你话事<byte value="xd"/>下注多少？</translation>
    </message>
    <message>
        <source>下注 $</source>
        <translation>下注 $</translation>
    </message>
    <message>
        <source>一次 Show 晒<byte value="xd"/>有冇膽跟？</source>
        <translation>一次 Show 晒<byte value="xd"/>有冇胆跟？</translation>
    </message>
    <message>
        <source>唔跟啦<byte value="xd"/>𠍾面 $%1 都歸你</source>
        <translation>唔跟啦<byte value="xd"/>𠍾面 $%1 都归你</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>走得快，算你知機<byte value="xd"/>𠍾面 $%1 都歸我</source>
        <translation>走得快，算你知机<byte value="xd"/>𠍾面 $%1 都归我</translation>
    </message>
    <message>
        <source>玩下一局</source>
        <translation>玩下一局</translation>
    </message>
    <message>
        <source>哈哈哈……<byte value="xd"/>𠍾面 $%1 全歸我</source>
        <translation>哈哈哈……<byte value="xd"/>𠍾面 $%1 全归我</translation>
    </message>
    <message>
        <source>哎唷，可惜<byte value="xd"/>𠍾面 $%1 都歸你</source>
        <translation>哎唷，可惜<byte value="xd"/>𠍾面 $%1 都归你</translation>
    </message>
    <message>
        <source>難得一見，打成和局<byte value="xd"/>𠍾面 $%1 平分</source>
        <translation>难得一见，打成和局<byte value="xd"/>𠍾面 $%1 平分</translation>
    </message>
    <message>
        <source>The music is off: no sound output was found (no sound card or sound server).<byte value="xd"/><byte value="xd"/>To play it through another output, start Durorave with DURORAVE_AUDIO_DRIVER set to alsa, pulseaudio, jack or sdl2. To play without sound and without this note, set DURORAVE_AUDIO_DRIVER=none. At the table, Options → No Music turns the music off.</source>
        <translation>The music is off: no sound output was found (no sound card or sound server).<byte value="xd"/><byte value="xd"/>To play it through another output, start Durorave with DURORAVE_AUDIO_DRIVER set to alsa, pulseaudio, jack or sdl2. To play without sound and without this note, set DURORAVE_AUDIO_DRIVER=none. At the table, Options → No Music turns the music off.</translation>
    </message>
    <message>
        <source>No sound output: the music cannot play.</source>
        <translation>No sound output: the music cannot play.</translation>
    </message>
    <message>
        <source>好，我跟</source>
        <translation>好，我跟</translation>
    </message>
    <message>
        <source>我大番你 $%1<byte value="xd"/>跟唔跟？</source>
        <translation>我大番你 $%1<byte value="xd"/>跟唔跟？</translation>
    </message>
    <message>
        <source>我大你 $%1<byte value="xd"/>怕未？</source>
        <translation>我大你 $%1<byte value="xd"/>怕未？</translation>
    </message>
    <message>
        <source>再加 $</source>
        <translation>再加 $</translation>
    </message>
    <message>
        <source>下注超越你所有金錢<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</source>
        <translation>下注超越你所有金钱<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</translation>
    </message>
    <message>
        <source>下注相等於你所有金錢<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</source>
        <translation>下注相等于你所有金钱<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</translation>
    </message>
    <message>
        <source>下注超越我所有金錢<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</source>
        <translation>下注超越我所有金钱<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</translation>
    </message>
    <message>
        <source>下注相等於我所有金錢<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</source>
        <translation>下注相等于我所有金钱<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</translation>
    </message>
    <message>
        <source>Computer Wins</source>
        <translation>Computer Wins</translation>
    </message>
    <message>
        <source>和局</source>
        <translation>和局</translation>
    </message>
    <message>
        <source>開始牌局</source>
        <translation>开始牌局</translation>
    </message>
    <message>
        <source>派牌 $5</source>
        <translation>派牌 $5</translation>
    </message>
    <message>
        <source>Computer 話事</source>
        <translation>Computer 话事</translation>
    </message>
    <message>
        <source>%1 話事</source>
        <translation>%1 话事</translation>
    </message>
    <message>
        <source>和，莊話事</source>
        <translation>和，庄话事</translation>
    </message>
    <message>
        <source>%1 Wins</source>
        <translation>%1 Wins</translation>
    </message>
    <message>
        <source>Player Wins</source>
        <translation>Player Wins</translation>
    </message>
    <message>
        <source>%1 已經破產<byte value="xd"/><byte value="xd"/>是否希望<byte value="xd"/><byte value="xd"/>東山復出，再戰江湖？</source>
        <translation>%1 已经破产<byte value="xd"/><byte value="xd"/>是否希望<byte value="xd"/><byte value="xd"/>东山复出，再战江湖？</translation>
    </message>
    <message>
        <source>Computer 已經破產<byte value="xd"/><byte value="xd"/>是否乘勝進擊，接受下一場挑戰？</source>
        <translation>Computer 已经破产<byte value="xd"/><byte value="xd"/>是否乘胜进击，接受下一场挑战？</translation>
    </message>
    <message>
        <source>All Singles<byte value="xd"/>%1</source>
        <translation>All Singles<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Pair<byte value="xd"/>%1</source>
        <translation>Pair<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Two Pairs<byte value="xd"/>%1</source>
        <translation>Two Pairs<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>三條<byte value="xd"/>%1</source>
        <translation>三条<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>蛇<byte value="xd"/>%1</source>
        <translation>蛇<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>花<byte value="xd"/>%1</source>
        <translation>花<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Full House<byte value="xd"/>%1</source>
        <translation>Full House<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>四條<byte value="xd"/>%1</source>
        <translation>四条<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>同花順<byte value="xd"/>%1</source>
        <translation>同花顺<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>中途離場，棄權當輸<byte value="xd"/><byte value="xd"/>真的要走?</source>
        <translation>中途离场，弃权当输<byte value="xd"/><byte value="xd"/>真的要走?</translation>
    </message>
    <message>
        <source>跟 $</source>
        <translation>跟 $</translation>
    </message>
    <message>
        <source>&amp;Cut 牌</source>
        <translation>&amp;Cut 牌</translation>
    </message>
    <message>
        <source>&amp;Player Record</source>
        <translation>&amp;Player Record</translation>
    </message>
    <message>
        <source>&amp;Hand History</source>
        <translation>&amp;Hand History</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimize</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximize</translation>
    </message>
    <message>
        <source>Music &amp;Random</source>
        <translation>Music &amp;Random</translation>
    </message>
    <message>
        <source>N&amp;o Music</source>
        <translation>N&amp;o Music</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;How To Play</translation>
    </message>
    <message>
        <source>&amp;About Durorave</source>
        <translation>&amp;About Durorave</translation>
    </message>
    <message>
        <source>%1 left a match unfinished: it counts as a loss<byte value="xd"/><byte value="xd"/>中途離場，棄權當輸</source>
        <translation>%1 left a match unfinished: it counts as a loss<byte value="xd"/><byte value="xd"/>中途离场，弃权当输</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>The results are not saved: quit and lose them?<byte value="xd"/><byte value="xd"/>成績未能儲存，真的要走?</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>The results are not saved: quit and lose them?<byte value="xd"/><byte value="xd"/>成绩未能储存，真的要走?</translation>
    </message>
    <message>
        <source>勝算 %1</source>
        <translation>胜算 %1</translation>
    </message>
    <message>
        <source>跟 $%1 博 $%2：需勝算 %3，你有 %4</source>
        <translation>跟 $%1 博 $%2：需胜算 %3，你有 %4</translation>
    </message>
    <message>
        <source>勝算計算中……</source>
        <translation>胜算计算中……</translation>
    </message>
    <message>
        <source>Show &amp;Chances</source>
        <translation>Show &amp;Chances</translation>
    </message>
    <message>
        <source>今次啲牌局唔會記錄落牌局資料庫：<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>遊戲照常進行。</source>
        <translation>今次啲牌局唔会记录落牌局资料库：<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>游戏照常进行。</translation>
    </message>
    <message>
        <source>牌局資料庫損壞咗，已經改名保留喺<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>而家用緊個新嘅資料庫。</source>
        <translation>牌局资料库损坏咗，已经改名保留喺<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>而家用紧个新嘅资料库。</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistics</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>Durorave is already running in the game folder<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>遊戲已經開咗</source>
        <translation>Durorave is already running in the game folder<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>游戏已经开咗</translation>
    </message>
</context>
<context>
    <name>HandHistory</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1 bets %2</source>
        <translation>%1 bets %2</translation>
    </message>
    <message>
        <source>%1 raises %2</source>
        <translation>%1 raises %2</translation>
    </message>
    <message>
        <source>%1 follows %2</source>
        <translation>%1 follows %2</translation>
    </message>
    <message>
        <source>%1 stakes everything: %2</source>
        <translation>%1 stakes everything: %2</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 folds</translation>
    </message>
    <message>
        <source>, saying </source>
        <translation>, saying </translation>
    </message>
    <message>
        <source>in play</source>
        <translation>in play</translation>
    </message>
    <message>
        <source>Computer wins the pot of %1</source>
        <translation>Computer wins the pot of %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 wins the pot of %2</translation>
    </message>
    <message>
        <source>a tie, the pot of %1 split</source>
        <translation>a tie, the pot of %1 split</translation>
    </message>
    <message>
        <source>%1 folds, Computer takes %2</source>
        <translation>%1 folds, Computer takes %2</translation>
    </message>
    <message>
        <source>Computer folds, %1 takes %2</source>
        <translation>Computer folds, %1 takes %2</translation>
    </message>
    <message>
        <source>Match %1, round %2: %3</source>
        <translation>Match %1, round %2: %3</translation>
    </message>
    <message>
        <source>not shown</source>
        <translation>not shown</translation>
    </message>
    <message>
        <source>Hole cards: %1 %2, Computer %3</source>
        <translation>Hole cards: %1 %2, Computer %3</translation>
    </message>
    <message>
        <source>Street %1: Computer %2, %3 %4</source>
        <translation>Street %1: Computer %2, %3 %4</translation>
    </message>
    <message>
        <source>Antes: %1 each</source>
        <translation>Antes: %1 each</translation>
    </message>
    <message>
        <source>Hands: Computer %1, %2 %3</source>
        <translation>Hands: Computer %1, %2 %3</translation>
    </message>
    <message>
        <source>Computer says </source>
        <translation>Computer says </translation>
    </message>
    <message>
        <source>Pot %1; after it Computer %2, %3 %4</source>
        <translation>Pot %1; after it Computer %2, %3 %4</translation>
    </message>
    <message>
        <source>Match %1 over: %2 is bankrupt</source>
        <translation>Match %1 over: %2 is bankrupt</translation>
    </message>
    <message>
        <source>Durorave hand history: %1
Newest round first.
</source>
        <translation>Durorave hand history: %1
Newest round first.
</translation>
    </message>
    <message>
        <source>CSV, one line per action (*.csv)</source>
        <translation>CSV, one line per action (*.csv)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>已玩局數</source>
        <translation>已玩局数</translation>
    </message>
    <message>
        <source>已玩場數</source>
        <translation>已玩场数</translation>
    </message>
    <message>
        <source>%1（贏 %2，輸 %3）</source>
        <translation>%1（赢 %2，输 %3）</translation>
    </message>
    <message>
        <source>開牌贏</source>
        <translation>开牌赢</translation>
    </message>
    <message>
        <source>電腦退出，你贏</source>
        <translation>电脑退出，你赢</translation>
    </message>
    <message>
        <source>開牌輸</source>
        <translation>开牌输</translation>
    </message>
    <message>
        <source>和局</source>
        <translation>和局</translation>
    </message>
    <message>
        <source>你退出</source>
        <translation>你退出</translation>
    </message>
    <message>
        <source>&#x3000;第 %1 張牌時退出</source>
        <translation>&#x3000;第 %1 张牌时退出</translation>
    </message>
    <message>
        <source>平均彩池</source>
        <translation>平均彩池</translation>
    </message>
    <message>
        <source>最大彩池</source>
        <translation>最大彩池</translation>
    </message>
    <message>
        <source>電腦下注，底牌揭開</source>
        <translation>电脑下注，底牌揭开</translation>
    </message>
    <message>
        <source>&#x3000;其中虛張聲勢</source>
        <translation>&#x3000;其中虚张声势</translation>
    </message>
    <message>
        <source>最近一次入座未有打完的局。</source>
        <translation>最近一次入座未有打完的局。</translation>
    </message>
    <message>
        <source>最近一次入座 %1 局後的錢：第一局後 %2，最後 %3，最少 %4，最多 %5。</source>
        <translation>最近一次入座 %1 局后的钱：第一局后 %2，最后 %3，最少 %4，最多 %5。</translation>
    </message>
    <message>
        <source>未有分出勝負的場。</source>
        <translation>未有分出胜负的场。</translation>
    </message>
    <message>
        <source>%1 場分出勝負後的勝率：%2，最低 %3，最高 %4。</source>
        <translation>%1 场分出胜负后的胜率：%2，最低 %3，最高 %4。</translation>
    </message>
    <message>
        <source>%1 %2 次（%3，應有 %4）</source>
        <translation>%1 %2 次（%3，应有 %4）</translation>
    </message>
    <message>
        <source>派到第五張牌的 %1 局中你的牌型：</source>
        <translation>派到第五张牌的 %1 局中你的牌型：</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>。</source>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>durorave::AboutBox</name>
    <message>
        <source>About Durorave</source>
        <translation>About Durorave</translation>
    </message>
    <message>
        <source>Version v%1</source>
        <translation>Version v%1</translation>
    </message>
    <message>
        <source>Heads-up five-card stud against the computer, with Hong Kong table customs.
同電腦一對一玩五張沙蟹，港式規矩。</source>
        <translation>Heads-up five-card stud against the computer, with Hong Kong table customs.
同电脑一对一玩五张沙蟹，港式规矩。</translation>
    </message>
</context>
<context>
    <name>durorave::HandHistoryWindow</name>
    <message>
        <source>Hand History</source>
        <translation>Hand History</translation>
    </message>
    <message>
        <source>Rounds, newest first</source>
        <translation>Rounds, newest first</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Save As…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Save Hand History</source>
        <translation>Save Hand History</translation>
    </message>
    <message>
        <source>The hand history could not be saved to %1</source>
        <translation>The hand history could not be saved to %1</translation>
    </message>
    <message>
        <source>This visit</source>
        <translation>This visit</translation>
    </message>
    <message>
        <source>%1&apos;s earlier visits</source>
        <translation>%1&apos;s earlier visits</translation>
    </message>
    <message>
        <source>Every round kept</source>
        <translation>Every round kept</translation>
    </message>
    <message>
        <source>Rounds shown</source>
        <translation>Rounds shown</translation>
    </message>
</context>
<context>
    <name>durorave::HelpWindow</name>
    <message>
        <source>Durorave Help 說明</source>
        <translation>Durorave Help 说明</translation>
    </message>
    <message>
        <source>&amp;Contents 目錄</source>
        <translation>&amp;Contents 目录</translation>
    </message>
    <message>
        <source>&amp;Back 返回</source>
        <translation>&amp;Back 返回</translation>
    </message>
</context>
<context>
    <name>durorave::LobbyForm</name>
    <message>
        <source>Player Record</source>
        <translation>Player Record</translation>
    </message>
    <message>
        <source>賭神</source>
        <translation>赌神</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Start Game</translation>
    </message>
    <message>
        <source>&amp;New Player</source>
        <translation>&amp;New Player</translation>
    </message>
    <message>
        <source>&amp;End Game</source>
        <translation>&amp;End Game</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistics</translation>
    </message>
</context>
<context>
    <name>durorave::PasswordPromptDialog</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>請輸入密碼核實身份</source>
        <translation>请输入密码核实身份</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>durorave::RecordView</name>
    <message>
        <source>Player Record</source>
        <translation>Player Record</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>durorave::RegistrationDialog</name>
    <message>
        <source>New Player Registry</source>
        <translation>New Player Registry</translation>
    </message>
    <message>
        <source>New Player Name</source>
        <translation>New Player Name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>為免不法分子盜用你的名字在賭壇胡作非為，你可以加上密碼保護(要緊記自己的密碼啊！)</source>
        <translation>为免不法分子盗用你的名字在赌坛胡作非为，你可以加上密码保护(要紧记自己的密码啊！)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancal</source>
        <translation>Cancal</translation>
    </message>
</context>
<context>
    <name>durorave::StatisticsWindow</name>
    <message>
        <source>正在計算…</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>統計未能計算：%1</source>
        <translation>统计未能计算：%1</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>%1 的統計</source>
        <translation>%1 的统计</translation>
    </message>
    <message>
        <source>%1 的統計：%2</source>
        <translation>%1 的统计：%2</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>數目</source>
        <translation>数目</translation>
    </message>
    <message>
        <source>統計數字</source>
        <translation>统计数字</translation>
    </message>
    <message>
        <source>牌型</source>
        <translation>牌型</translation>
    </message>
    <message>
        <source>次數</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>佔</source>
        <translation>占</translation>
    </message>
    <message>
        <source>應有</source>
        <translation>应有</translation>
    </message>
    <message>
        <source>牌型次數與應有機會</source>
        <translation>牌型次数与应有机会</translation>
    </message>
    <message>
        <source>最近一次入座每局後的錢</source>
        <translation>最近一次入座每局后的钱</translation>
    </message>
    <message>
        <source>每場分出勝負後的勝率</source>
        <translation>每场分出胜负后的胜率</translation>
    </message>
    <message>
        <source>牌型：你的次數與應有機會（%）</source>
        <translation>牌型：你的次数与应有机会（%）</translation>
    </message>
    <message>
        <source>關閉(&amp;C)</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>你的次數</source>
        <translation>你的次数</translation>
    </message>
    <message>
        <source>應有機會</source>
        <translation>应有机会</translation>
    </message>
    <message>
        <source>局</source>
        <translation>局</translation>
    </message>
    <message>
        <source>場</source>
        <translation>场</translation>
    </message>
</context>
<context>
    <name>durorave::TableForm</name>
    <message>
        <source>Durorave v%1</source>
        <translation>Durorave v%1</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>現有籌碼 $</source>
        <translation>现有筹码 $</translation>
    </message>
    <message>
        <source>Input your stake</source>
        <translation>Input your stake</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>chips in the pot</source>
        <translation>chips in the pot</translation>
    </message>
    <message>
        <source>雙方都跟到底時你贏這局的機會，按你看得見的牌計算</source>
        <translation>双方都跟到底时你赢这局的机会，按你看得见的牌计算</translation>
    </message>
</context>
</TS>
