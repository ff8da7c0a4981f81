"""The language of the first start and of later ones, as a player meets it:
the built game started with no choice kept on a desktop with
LANG=en_US.UTF-8 speaks English and with LANG=zh_HK.UTF-8 Traditional
Chinese; English chosen in the lobby's box, before any table, is spoken at
once and at the next start, on the Chinese desktop too. Run by
run_desktop.sh."""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import Program, expect  # noqa: E402

HAN = re.compile("[\u4e00-\u9fff]")


def start(config, lang):
    """The game on a desktop in that locale, with that settings folder."""
    return Program(environment={"XDG_CONFIG_HOME": config, "LANG": lang, "LANGUAGE": "",
                                "LC_ALL": "", "LC_MESSAGES": "", "LC_NUMERIC": ""})


def headers_in_chinese(game):
    """Whether the ranking's headers are Chinese (the English ones have no Han)."""
    lobby = game.window("filler", "Player Record")
    table = game.find("table", "Ranking", within=lobby)
    names = [table.get_accessible_at(0, column).get_name() for column in range(3)]
    return all(HAN.search(name) for name in names)


def main():
    for lang, chinese in [("en_US.UTF-8", False), ("zh_HK.UTF-8", True)]:
        config = tempfile.mkdtemp(prefix="durorave-config-")
        with start(config, lang) as game:
            expect(f"the first start's language under {lang}",
                   lambda: headers_in_chinese(game), chinese)

    config = tempfile.mkdtemp(prefix="durorave-config-")
    with start(config, "zh_HK.UTF-8") as game:
        expect("Chinese on the Chinese desktop", lambda: headers_in_chinese(game), True)
        # Qt reads the box as its current language, described as the box's name.
        box = game.find("combo box", "繁體中文")
        expect("the box's description", box.get_description, "Language / 語言")
        game.click(box)
        game.click(game.find("list item", "English"))
        expect("English at once, before any table", lambda: headers_in_chinese(game), False)
    with start(config, "zh_HK.UTF-8") as game:
        expect("the player's English at the next start",
               lambda: headers_in_chinese(game), False)
    print("first start and later starts: the languages as expected")


if __name__ == "__main__":
    main()
