// The card table on its own, with a stand-in lobby: opens the table for one
// player, optionally replays a script of table actions in it, and can save a
// screenshot of the table, or of the dialog or help window the script's last
// action opened. A record file DV.SAV in the folder is read first.
//
//   durorave-table-demo [--seed MS] [--dir DIR] [--name NAME] [--mute] [--language CODE]
//                       [--script FILE] [--do ACTION]... [--screenshot FILE]
//
// CODE is a language's code (zh_HK, en, zh_CN); Traditional Chinese without it.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "audio/fluidsynth_player.h"
#include "audio/player_loader.h"
#include "lobby/lobby_display.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_table_host.h"
#include "platform/fixed_clock.h"
#include "platform/system_clock.h"
#include "records/big5_text.h"
#include "records/player_record.h"
#include "records/player_registry.h"
#include "records/record_file.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_media_player.h"
#include "table/game_state.h"
#include "table_script.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/post_to_window.h"
#include "ui/table_form.h"

namespace {

using namespace durorave;

// Time for the window to paint before a screenshot.
constexpr int kSettleMs = 400;

struct Options {
  std::optional<int64_t> seed;
  std::string dir;
  std::string name = "ANN";
  bool mute = false;
  std::string language;
  std::string script;
  std::string screenshot;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: durorave-table-demo [--seed MS] [--dir DIR] [--name NAME] [--mute] "
               "[--language CODE]\n"
               "                           [--script FILE] [--do ACTION]... [--screenshot FILE]\n");
  std::exit(2);
}

Options ReadOptions(const QStringList& arguments) {
  Options options;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& option = arguments[i];
    if (option == QStringLiteral("--mute")) {
      options.mute = true;
      continue;
    }
    if (i + 1 >= arguments.size()) Usage();
    const std::string value = arguments[++i].toStdString();
    if (option == QStringLiteral("--seed")) {
      options.seed = std::stoll(value);
    } else if (option == QStringLiteral("--dir")) {
      options.dir = value;
    } else if (option == QStringLiteral("--name")) {
      options.name = value;
    } else if (option == QStringLiteral("--language")) {
      options.language = value;
    } else if (option == QStringLiteral("--script")) {
      std::ifstream in(value);
      if (!in) Usage();
      std::ostringstream text;
      text << in.rdbuf();
      options.script += text.str() + "\n";
    } else if (option == QStringLiteral("--do")) {
      options.script += value + "\n";
    } else if (option == QStringLiteral("--screenshot")) {
      options.screenshot = value;
    } else {
      Usage();
    }
  }
  return options;
}

void Settle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// What the screen shows of the window, frame left out.
bool SaveScreenshot(QWidget* window, const std::string& file) {
  QPixmap shot;
  if (QScreen* screen = window->screen()) shot = screen->grabWindow(window->winId());
  if (shot.isNull()) shot = window->grab();
  return shot.save(QString::fromStdString(file));
}

// The real boxes and waits; a dialog is photographed instead of run when
// photograph says so.
struct DialogCamera : WindowEffects {
  std::function<bool(QDialog&)> photograph;
  void RunDialog(QDialog& dialog) override {
    if (!photograph || !photograph(dialog)) WindowEffects::RunDialog(dialog);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Durorave"));
  const Options options = ReadOptions(QApplication::arguments());
  UseLanguage(LanguageCoded(options.language));

  // The table finds its tunes in the working directory.
  QTemporaryDir scratch;
  const QString dir = options.dir.empty() ? scratch.path() : QString::fromStdString(options.dir);
  if (options.dir.empty()) {
    for (int n = 1; n <= 10; ++n) {
      const QString tune = QStringLiteral("%1.MID").arg(n, 2, 10, QLatin1Char('0'));
      QFile::copy(QStringLiteral(DURORAVE_TUNES_DIR "/") + tune, dir + QLatin1Char('/') + tune);
    }
  }
  if (!QDir::setCurrent(dir)) Usage();

  GameState game;
  PlayerRegistry registry;
  // The folder's record file, if it has one; the player is taken out of the
  // ranking into the current slot, as the lobby's Start does.
  const std::string name = Utf8ToBig5(options.name).value_or(std::string());
  if (QFile::exists(QStringLiteral("DV.SAV"))) ReadRecordFile(registry);
  const int rank = FindPlayerRank(registry, name);
  if (rank < kCurrentPlayerSlot) {
    registry.PlayerRecs[kCurrentPlayerSlot] = registry.PlayerRecs[static_cast<size_t>(rank)];
    ClearRec(registry, rank);
  } else {
    registry.PlayerRecs[kCurrentPlayerSlot] = PlayerRecord();
    registry.PlayerRecs[kCurrentPlayerSlot].Name.Assign(name);
  }
  LobbyState lobbyState;
  lobbyState.ChosenName = name;
  LobbyDisplay lobbyDisplay;
  lobbyDisplay.Shown = false;
  RecordingLobbyWindow lobby;
  SystemClock systemClock;
  FixedClock fixedClock(options.seed.value_or(0));
  Clock& clock = options.seed ? static_cast<Clock&>(fixedClock) : systemClock;
  RecordingMediaPlayer silent;
  // The game's loader, with the player made in this program rather than
  // from the module.
  std::unique_ptr<PlayerLoader> music;
  if (!options.mute) {
    music = std::make_unique<PlayerLoader>([] { return std::make_unique<FluidSynthPlayer>(); },
                                           PostToWindowThread());
    music->Start();
  }

  LobbyTableHost host(lobbyState, lobbyDisplay, lobby);
  bool shot = false;
  auto takeScreenshot = [&](QWidget* window) {
    Settle(kSettleMs);
    if (!SaveScreenshot(window, options.screenshot)) {
      std::fprintf(stderr, "cannot write %s\n", options.screenshot.c_str());
      std::exit(1);
    }
    shot = true;
  };
  DialogCamera camera;
  TableScript script(options.script, camera);
  // A dialog opened by the script's last action is the one to photograph.
  camera.photograph = [&](QDialog& dialog) {
    if (options.screenshot.empty() || !script.AtEnd()) return false;
    dialog.show();
    takeScreenshot(&dialog);
    dialog.close();
    return true;
  };
  TableForm form(game, registry, host, clock,
                 music ? static_cast<MediaPlayer&>(*music) : static_cast<MediaPlayer&>(silent),
                 script);
  QObject::connect(&form, &TableForm::Released, &app, [] { QCoreApplication::exit(0); });

  form.StartMatch();
  form.show();
  // Without a window manager nothing else would give the table the keyboard.
  form.activateWindow();
  QTimer::singleShot(kSettleMs, &form, [&] {
    while (script.Step(form)) {
      if (!script.Refusal().empty())
        std::fprintf(stderr, "%s: refused, %s\n", script.Action().c_str(),
                     script.Refusal().c_str());
      Settle(50);
    }
    if (options.screenshot.empty()) return;
    if (!shot) {
      auto* help = form.findChild<HelpWindow*>();
      takeScreenshot(help && help->isVisible() ? static_cast<QWidget*>(help) : &form);
    }
    // exit, not quit: quit would first ask the table to close, which asks the forfeit question.
    QCoreApplication::exit(0);
  });
  return QApplication::exec();
}
