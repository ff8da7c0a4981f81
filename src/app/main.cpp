// durorave: the game. The lobby is the main window; the program ends when it closes.
#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "audio/load_music_module.h"
#include "audio/player_loader.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_table_host.h"
#include "lobby/start_save.h"
#include "platform/fixed_clock.h"
#include "platform/game_files.h"
#include "platform/platform_error.h"
#include "platform/system_clock.h"
#include "records/game_file.h"
#include "records/password_storage.h"
#include "records/player_record.h"
#include "records/round_keeper.h"
#include "table/game_state.h"
#include "ui/game_folder_entry.h"
#include "ui/language.h"
#include "ui/lobby_form.h"
#include "ui/lobby_picture.h"
#include "ui/post_to_window.h"
#include "ui/startup_marks.h"
#include "ui/table_form.h"
#include "ui/window_effects.h"

int main(int argc, char* argv[]) {
  using namespace durorave;
  StartupMark("main");
  // The version is told before Qt starts, so that it needs no screen.
  std::string error;
  if (const auto early = ParseCommandLine({argv + 1, argv + argc}, error);
      early && early->Version) {
    std::cout << VersionText() << "\n";
    return 0;
  }
  QApplication app(argc, argv);
  StartupMark("qapplication");
  QApplication::setApplicationName(QStringLiteral("Durorave"));
  QGuiApplication::setDesktopFileName(QStringLiteral(DURORAVE_APP_ID));
  // Traditional Chinese unless the player chose another language at a table before.
  UseLanguage(SavedLanguage());
  // The program ends when the lobby closes, not when the table does.
  QApplication::setQuitOnLastWindowClosed(false);

  std::vector<std::string> args;
  for (const QString& arg : QApplication::arguments().mid(1)) args.push_back(arg.toStdString());
  const std::optional<CommandLine> line = ParseCommandLine(args, error);
  if (!line) {
    std::cerr << "durorave: " << error << "; " << kUsage << "\n";
    return 2;
  }
  if (line->Version) {
    std::cout << VersionText() << "\n";
    return 0;
  }

  // The game finds its record file and tunes in its working directory, and
  // holds that folder against other copies for as long as it runs. The lock
  // is taken while the lobby is built; nothing before Wait touches the folder.
  // Held from before every background job, it is released after they have
  // all ended (each job's end waits for it).
  GameFolderEntry folder;
  GameFolderEntering entering(line->Dir);

  std::unique_ptr<Clock> clock;
  if (line->SeedMs)
    clock = std::make_unique<FixedClock>(*line->SeedMs);
  else
    clock = std::make_unique<SystemClock>();
  // The tunes' instruments load with the sound font, so that no later Open
  // has to read samples.
  std::vector<std::string> tunes;
  for (int track = 1; track <= 10; ++track) tunes.push_back(MusicFilePath(track));
  std::filesystem::path musicModule;
  try {
    musicModule = MusicModulePath();
  } catch (const PlatformError& failure) {
    std::cerr << "durorave: " << failure.what() << "\n";
    WindowEffects::Real().ShowMessage(nullptr, MessageKind::Error, failure.what());
    return 1;
  }
  // The music is made by a background job once the lobby has painted; the
  // tune that waited for it starts on the window's thread.
  PlayerLoader player([musicModule, tunes] { return LoadMusicModule(musicModule, tunes); },
                      PostToWindowThread());

  // The lobby's picture, drawn for this screen once, is kept with the
  // user's other caches.
  const QString caches = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (!caches.isEmpty()) SetLobbyPictureFolder(caches + QStringLiteral("/durorave"));

  // The game's process-wide data, alive for the whole run.
  GameState game;
  PlayerRegistry registry;
  LobbyState lobbyState;
  LobbyDisplay lobbyDisplay;
  const PasswordHashing hashing;
  QPointer<TableForm> openTable;
  // The Start's save runs while the table paints; the table's timer handler
  // shows its failure as soon as it has ended.
  SaveOnThread startSave(PostToWindowThread(), [&openTable] {
    if (openTable) openTable->FireTimer1();
  });

  // Every round into the hand database beside DV.SAV, written beside the
  // window's thread; nothing is opened before a table visit begins.
  RoundKeeper rounds(kHandStoreFileName);

  LobbyForm lobby(game, registry, lobbyState, lobbyDisplay, hashing, startSave,
                  WindowEffects::Real(), nullptr, &rounds);
  LobbyTableHost host(lobbyState, lobbyDisplay, lobby, SystemFiles(), startSave, &rounds);
  lobby.SetTableFactory([&] {
    auto* table = new TableForm(game, registry, host, *clock, player);
    openTable = table;
    QObject::connect(table, &TableForm::Released, table, &QObject::deleteLater);
    table->StartMatch();
    table->show();
  });
  // exit(), not quit(): quit() would first ask an open table to close.
  QObject::connect(
      &lobby, &LobbyForm::Closed, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  new AfterFirstPaint(lobby, [&player] {
    StartupMark("first-paint");
    player.Start();
  });
  folder = entering.Wait(WindowEffects::Real());
  if (folder.exitStatus) return *folder.exitStatus;
  lobby.Open();
  StartupMark("lobby-built");
  return QApplication::exec();
}
