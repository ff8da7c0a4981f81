<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_HK">
<context>
    <name>Game</name>
    <message>
        <source>Name is empty<byte value="xd"/><byte value="xd"/>請選定名字</source>
        <translation>The name is empty.<byte value="xd"/><byte value="xd"/>Please choose a name.</translation>
    </message>
    <message>
        <source>Some files are missing.<byte value="xd"/><byte value="xd"/>Cannot run Durorave</source>
        <translation>Some files are missing.<byte value="xd"/><byte value="xd"/>Durorave cannot run.</translation>
    </message>
    <message>
        <source>密碼錯誤！</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>賭神</source>
        <translation>God</translation>
    </message>
    <message>
        <source>賭聖</source>
        <translation>Sage</translation>
    </message>
    <message>
        <source>賭王</source>
        <translation>King</translation>
    </message>
    <message>
        <source>賭霸</source>
        <translation>Boss</translation>
    </message>
    <message>
        <source>賭俠</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>賭徒</source>
        <translation>Hack</translation>
    </message>
    <message>
        <source>賭仔</source>
        <translation>Kid</translation>
    </message>
    <message>
        <source>賭鬼</source>
        <translation>Mug</translation>
    </message>
    <message>
        <source>賭屎</source>
        <translation>Bum</translation>
    </message>
    <message>
        <source>級別</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>勝:負</source>
        <translation>W:L</translation>
    </message>
    <message>
        <source>All Singles</source>
        <translation>High Card</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Two Pairs</source>
        <translation>Two Pair</translation>
    </message>
    <message>
        <source>三條</source>
        <translation>Three of a Kind</translation>
    </message>
    <message>
        <source>蛇</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>花</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>四條</source>
        <translation>Four of a Kind</translation>
    </message>
    <message>
        <source>同花順</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>退出此局</source>
        <translation>Fold</translation>
    </message>
    <message>
        <source>我下注 $%1<byte value="xd"/>輪到你</source>
        <translation>I bet $%1.<byte value="xd"/>Your turn.</translation>
    </message>
    <message>
        <source>跟 $%1</source>
        <translation>Call $%1</translation>
    </message>
    <message>
        <source>加注 $</source>
        <translation>Raise $</translation>
    </message>
    <message>
        <source>你話事<byte value="xd"/>下注多少？</source>
        <translation>Your turn to bet.<byte value="xd"/>How much?</translation>
    </message>
    <message>
        <source>下注 $</source>
        <translation>Bet $</translation>
    </message>
    <message>
        <source>一次 Show 晒<byte value="xd"/>有冇膽跟？</source>
        <translation>All in!<byte value="xd"/>Dare to call?</translation>
    </message>
    <message>
        <source>唔跟啦<byte value="xd"/>𠍾面 $%1 都歸你</source>
        <translation>I fold.<byte value="xd"/>You win $%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>走得快，算你知機<byte value="xd"/>𠍾面 $%1 都歸我</source>
        <translation>Running? Smart.<byte value="xd"/>I win $%1.</translation>
    </message>
    <message>
        <source>玩下一局</source>
        <translation>Next Round</translation>
    </message>
    <message>
        <source>哈哈哈……<byte value="xd"/>𠍾面 $%1 全歸我</source>
        <translation>Ha ha ha…<byte value="xd"/>All $%1 is mine!</translation>
    </message>
    <message>
        <source>哎唷，可惜<byte value="xd"/>𠍾面 $%1 都歸你</source>
        <translation>Aiyo, what a pity!<byte value="xd"/>You win $%1.</translation>
    </message>
    <message>
        <source>難得一見，打成和局<byte value="xd"/>𠍾面 $%1 平分</source>
        <translation>A rare tie!<byte value="xd"/>Split pot: $%1.</translation>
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
        <translation>Fine, I call.</translation>
    </message>
    <message>
        <source>我大番你 $%1<byte value="xd"/>跟唔跟？</source>
        <translation>I re-raise $%1.<byte value="xd"/>Call or not?</translation>
    </message>
    <message>
        <source>我大你 $%1<byte value="xd"/>怕未？</source>
        <translation>I raise you $%1.<byte value="xd"/>Scared yet?</translation>
    </message>
    <message>
        <source>再加 $</source>
        <translation>Raise $</translation>
    </message>
    <message>
        <source>下注超越你所有金錢<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</source>
        <translation>That&apos;s more than you have.<byte value="xd"/><byte value="xd"/>Go all in?</translation>
    </message>
    <message>
        <source>下注相等於你所有金錢<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</source>
        <translation>That&apos;s all you have.<byte value="xd"/><byte value="xd"/>Go all in?</translation>
    </message>
    <message>
        <source>下注超越我所有金錢<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</source>
        <translation>That&apos;s more than I have.<byte value="xd"/><byte value="xd"/>Go all in?</translation>
    </message>
    <message>
        <source>下注相等於我所有金錢<byte value="xd"/><byte value="xd"/>是否想一次 Show 晒？</source>
        <translation>That&apos;s all I have.<byte value="xd"/><byte value="xd"/>Go all in?</translation>
    </message>
    <message>
        <source>Computer Wins</source>
        <translation>Computer wins</translation>
    </message>
    <message>
        <source>和局</source>
        <translation>Tie</translation>
    </message>
    <message>
        <source>開始牌局</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>派牌 $5</source>
        <translation>Deal $5</translation>
    </message>
    <message>
        <source>Computer 話事</source>
        <translation>Computer to act</translation>
    </message>
    <message>
        <source>%1 話事</source>
        <translation>%1 to act</translation>
    </message>
    <message>
        <source>和，莊話事</source>
        <translation>Tie, dealer to act</translation>
    </message>
    <message>
        <source>%1 Wins</source>
        <translation>%1 wins</translation>
    </message>
    <message>
        <source>Player Wins</source>
        <translation>Player wins</translation>
    </message>
    <message>
        <source>%1 已經破產<byte value="xd"/><byte value="xd"/>是否希望<byte value="xd"/><byte value="xd"/>東山復出，再戰江湖？</source>
        <translation>%1 is broke.<byte value="xd"/><byte value="xd"/>Care to make a comeback and try your luck again?</translation>
    </message>
    <message>
        <source>Computer 已經破產<byte value="xd"/><byte value="xd"/>是否乘勝進擊，接受下一場挑戰？</source>
        <translation>Computer is broke.<byte value="xd"/><byte value="xd"/>Press on and take the next challenge?</translation>
    </message>
    <message>
        <source>All Singles<byte value="xd"/>%1</source>
        <translation>High Card<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Pair<byte value="xd"/>%1</source>
        <translation>Pair<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Two Pairs<byte value="xd"/>%1</source>
        <translation>Two Pair<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>三條<byte value="xd"/>%1</source>
        <translation>Three of a Kind<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>蛇<byte value="xd"/>%1</source>
        <translation>Straight<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>花<byte value="xd"/>%1</source>
        <translation>Flush<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Full House<byte value="xd"/>%1</source>
        <translation>Full House<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>四條<byte value="xd"/>%1</source>
        <translation>Four of a Kind<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>同花順<byte value="xd"/>%1</source>
        <translation>Straight Flush<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>中途離場，棄權當輸<byte value="xd"/><byte value="xd"/>真的要走?</source>
        <translation>Leaving in mid-match counts as a loss.<byte value="xd"/><byte value="xd"/>Really leave?</translation>
    </message>
    <message>
        <source>跟 $</source>
        <translation>Call $</translation>
    </message>
    <message>
        <source>&amp;Cut 牌</source>
        <translation>&amp;Cut the Deck</translation>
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
        <translation>&amp;How to Play</translation>
    </message>
    <message>
        <source>&amp;About Durorave</source>
        <translation>&amp;About Durorave</translation>
    </message>
    <message>
        <source>%1 left a match unfinished: it counts as a loss<byte value="xd"/><byte value="xd"/>中途離場，棄權當輸</source>
        <translation>%1 left a match unfinished: it counts as a loss</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>The results are not saved: quit and lose them?<byte value="xd"/><byte value="xd"/>成績未能儲存，真的要走?</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>The results could not be saved. Quit and lose them?</translation>
    </message>
    <message>
        <source>勝算 %1</source>
        <translation>Your chance: %1</translation>
    </message>
    <message>
        <source>跟 $%1 博 $%2：需勝算 %3，你有 %4</source>
        <translation>Call $%1 into $%2: you need %3, you have %4</translation>
    </message>
    <message>
        <source>勝算計算中……</source>
        <translation>Working out your chance…</translation>
    </message>
    <message>
        <source>Show &amp;Chances</source>
        <translation>Show &amp;Chances</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>今次啲牌局唔會記錄落牌局資料庫：<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>遊戲照常進行。</source>
        <translation>Rounds are not being kept in the hand database:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Play goes on.</translation>
    </message>
    <message>
        <source>牌局資料庫損壞咗，已經改名保留喺<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>而家用緊個新嘅資料庫。</source>
        <translation>The hand database was damaged; it is kept as<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>and a new one has been started.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>Durorave is already running in the game folder<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>遊戲已經開咗</source>
        <translation>Durorave is already running in the game folder<byte value="xd"/>%1</translation>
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
        <translation>%1 calls %2</translation>
    </message>
    <message>
        <source>%1 stakes everything: %2</source>
        <translation>%1 goes all in: %2</translation>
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
        <translation>a tie, split pot of %1</translation>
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
        <translation>Showdown: Computer %1, %2 %3</translation>
    </message>
    <message>
        <source>Computer says </source>
        <translation>Computer says </translation>
    </message>
    <message>
        <source>Pot %1; after it Computer %2, %3 %4</source>
        <translation>Pot %1; bankrolls after it: Computer %2, %3 %4</translation>
    </message>
    <message>
        <source>Match %1 over: %2 is bankrupt</source>
        <translation>Match %1 over: %2 is broke</translation>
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
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>已玩局數</source>
        <translation>Rounds played</translation>
    </message>
    <message>
        <source>已玩場數</source>
        <translation>Matches played</translation>
    </message>
    <message>
        <source>%1（贏 %2，輸 %3）</source>
        <translation>%1 (won %2, lost %3)</translation>
    </message>
    <message>
        <source>開牌贏</source>
        <translation>Won at the showdown</translation>
    </message>
    <message>
        <source>電腦退出，你贏</source>
        <translation>Won as the computer folded</translation>
    </message>
    <message>
        <source>開牌輸</source>
        <translation>Lost at the showdown</translation>
    </message>
    <message>
        <source>和局</source>
        <translation>Ties</translation>
    </message>
    <message>
        <source>你退出</source>
        <translation>You folded</translation>
    </message>
    <message>
        <source>&#x3000;第 %1 張牌時退出</source>
        <translation>  at card %1</translation>
    </message>
    <message>
        <source>平均彩池</source>
        <translation>Average pot</translation>
    </message>
    <message>
        <source>最大彩池</source>
        <translation>Largest pot</translation>
    </message>
    <message>
        <source>電腦下注，底牌揭開</source>
        <translation>Computer bets, hole card seen</translation>
    </message>
    <message>
        <source>&#x3000;其中虛張聲勢</source>
        <translation>  of them bluffs</translation>
    </message>
    <message>
        <source>最近一次入座未有打完的局。</source>
        <translation>No round finished at the latest visit.</translation>
    </message>
    <message>
        <source>最近一次入座 %1 局後的錢：第一局後 %2，最後 %3，最少 %4，最多 %5。</source>
        <translation>Money after each of %1 rounds of the latest visit: %2 after the first, %3 at the end, lowest %4, highest %5.</translation>
    </message>
    <message>
        <source>未有分出勝負的場。</source>
        <translation>No match decided yet.</translation>
    </message>
    <message>
        <source>%1 場分出勝負後的勝率：%2，最低 %3，最高 %4。</source>
        <translation>Win rate after %1 decided matches: %2, lowest %3, highest %4.</translation>
    </message>
    <message>
        <source>%1 %2 次（%3，應有 %4）</source>
        <translation>%1 %2 times (%3, expected %4)</translation>
    </message>
    <message>
        <source>派到第五張牌的 %1 局中你的牌型：</source>
        <translation>Your hands in %1 rounds dealt to the fifth card: </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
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
        <translation>Heads-up five-card stud against the computer, with Hong Kong table customs.</translation>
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
        <translation>Durorave Help 說明</translation>
    </message>
    <message>
        <source>&amp;Contents 目錄</source>
        <translation>&amp;Contents 目錄</translation>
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
        <translation>God of Gamblers</translation>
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
        <translation>Enter your password</translation>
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
        <translation>New Player</translation>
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
        <translation>Add a password so that no crook can play under your name (and don&apos;t forget it!)</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>durorave::StatisticsWindow</name>
    <message>
        <source>正在計算…</source>
        <translation>counting…</translation>
    </message>
    <message>
        <source>統計未能計算：%1</source>
        <translation>the statistics could not be counted: %1</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>%1 的統計</source>
        <translation>Statistics of %1</translation>
    </message>
    <message>
        <source>%1 的統計：%2</source>
        <translation>Statistics of %1: %2</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>數目</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>統計數字</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>牌型</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>次數</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>佔</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>應有</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>牌型次數與應有機會</source>
        <translation>Hands made and their expected shares</translation>
    </message>
    <message>
        <source>最近一次入座每局後的錢</source>
        <translation>Money after each round of the latest visit</translation>
    </message>
    <message>
        <source>每場分出勝負後的勝率</source>
        <translation>Win rate after each decided match</translation>
    </message>
    <message>
        <source>牌型：你的次數與應有機會（%）</source>
        <translation>Hands: yours against the expected share (%)</translation>
    </message>
    <message>
        <source>關閉(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>你的次數</source>
        <translation>Yours</translation>
    </message>
    <message>
        <source>應有機會</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>局</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>場</source>
        <translation>Match</translation>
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
        <translation>Bankroll $</translation>
    </message>
    <message>
        <source>Input your stake</source>
        <translation>Enter your bet</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Bet amount</translation>
    </message>
    <message>
        <source>chips in the pot</source>
        <translation>chips in the pot</translation>
    </message>
    <message>
        <source>雙方都跟到底時你贏這局的機會，按你看得見的牌計算</source>
        <translation>Your chance to win if both of you stay to the end, from the cards you can see</translation>
    </message>
</context>
</TS>
