"""The test scenario.transfer: a game moves between two folders through one bramfin-services, and everything that can
go wrong on the way does so first. The argument is the build folder."""
import json
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
from contextlib import closing, contextmanager
from pathlib import Path
from urllib.parse import urlsplit

BUILD = Path(sys.argv[1])
STEPS = Path(__file__).resolve().parent / "steps"
SAVE = "t246M3174j0DIW3paRp42G6e5SUX6Q6h"
PATIENCE = 300  # Seconds.

WRITTEN_BY_EVERY_LAUNCH = ("local_device_time", "tv_url")
WRITTEN_BY_THE_MOVE = ("backup_key", "last_backup_time", "backup_flag_hash", "restore_status",
                       "push_permission_status", "firebase_status")

PLAY_AND_BACK_UP = """
    newgame "Marmalade" 5
    set user_data coin 4321
    set foods 2 7
    popup settings
    tap key settings_backup
    tap class EditBox
    type "no"
    tap key bakcup_popup_id_register
    until key backup_id_validation_error_desc
    back
    tap class EditBox
    type "rthpond"
    tap key bakcup_popup_id_register
    tap key backup_id_register_confirm_ok
    until popup BackupRegisterFinishPopup
    tap key common_ok
    until key backup_creation_finish_popup_body
    get system_data support_id
    get system_data backup_key
    get system_data SecretKey
    get system_data backup_flag_hash
"""

COLLECT_GIFT_AND_BACK_UP = """
    scene blank
    popup gifts
    until "Dia × 5"
    expect "coins × 1000"
    expect user_data coin == 5321
    tap key item_support_ok
    until no popup
    popup gifts
    until key item_support_no_items
    back
    popup backup
    tap key backup_popup_start
    until key backup_update_finish_popup_body
"""

PRESS_START = f"""
    include {STEPS}/title.play
    tap key start_scene_start
"""


def run(*command, script=None):
    return subprocess.run(command, input=script, stdout=subprocess.PIPE, text=True, check=True, timeout=PATIENCE).stdout


class Game:
    def __init__(self, home, url):
        self.home, self.url = home, url

    def play(self, script, url=None):
        """One launch. Gives the words that the script printed."""
        script = f'setting server_url "{url or self.url}"\n{script}'
        return run(BUILD / "bramfin-play", "--home", self.home, script=script).replace('"', "").split()

    def restore(self, backup_id, key, outcome, url=None):
        self.play(f"""{PRESS_START}
            tap key backup_restore_select_popup_restore
            tap class EditBox at 1
            type "{backup_id}"
            tap class EditBox at 2
            type "{key}"
            tap key backup_restore_id_popup_ok
            tap key common_ok
            until {outcome}""", url)

    def fail_to_restore(self, *arguments):
        before = self.rows()
        self.restore(*arguments)
        expect_same(before, self.rows())

    def rows(self):
        key = json.loads((self.home / "settings.json").read_text())["database_key"]
        dump = run("sqlcipher", self.home / SAVE, script=f"PRAGMA key = \"x'{key}'\";\n.dump\n")
        rows = {line for line in dump.splitlines() if line.startswith("INSERT")}
        assert rows, "the save could not be read"
        return rows


def expect_same(expected, actual, but_for=()):
    excused = WRITTEN_BY_EVERY_LAUNCH + but_for
    differences = sorted(row for row in expected ^ actual if not any(f"'{key}'" in row for key in excused))
    assert not differences, "these rows differ:\n" + "\n".join(differences)


@contextmanager
def services(folder):
    with subprocess.Popen([BUILD / "bramfin-services", "serve", folder, "--port", "0", "--country", "GB",
                           "--latest-version", "1001"],
                          stdout=subprocess.PIPE, text=True) as process:
        try:
            yield process.stdout.readline().strip()
        finally:
            process.terminate()
    assert process.returncode == 0


def cutting(url, path):
    """The address of a relay to the services that drops the connection in the middle of each reply to one path."""
    listener = socket.create_server(("127.0.0.1", 0))

    def relay(client):
        with client, client.makefile("rb") as stream, socket.create_connection(("127.0.0.1", urlsplit(url).port)) as far:
            head = list(iter(stream.readline, b"\r\n"))
            length = sum(int(line.split()[1]) for line in head if line.lower().startswith(b"content-length:"))
            far.sendall(b"".join(head) + b"\r\n" + stream.read(length))
            reply = b"".join(iter(lambda: far.recv(65536), b""))
            client.sendall(reply[:-20] if path.encode() in head[0] else reply)

    def serve():
        while True:
            relay(listener.accept()[0])

    threading.Thread(target=serve, daemon=True).start()
    return f"http://127.0.0.1:{listener.getsockname()[1]}"


@contextmanager
def wrong_checksum(folder):
    with closing(sqlite3.connect(folder / "services.db", isolation_level=None)) as database:
        database.execute("UPDATE uploads SET check_sum = '0' || check_sum")
        yield
        database.execute("UPDATE uploads SET check_sum = substr(check_sum, 2)")


def transfer(root, url):
    old, new, third = (Game(root / name, url) for name in ("old", "new", "third"))
    support_id, key, *other_secrets = old.play(PLAY_AND_BACK_UP)
    run(BUILD / "bramfin-services", "gift", root / "services", "--to", support_id, "--dia", "5", "--coin", "1000")
    old.play(COLLECT_GIFT_AND_BACK_UP)

    for game in new, third:
        game.play(f"include {STEPS}/sign-up.play\nrestart\ninclude {STEPS}/title.play")
    new.fail_to_restore("southpond", key, "key backup_restore_failed_popup_body_id_error")
    new.fail_to_restore("northpond", "WRONG", "key backup_restore_failed_popup_body_id_error")
    new.fail_to_restore("northpond", key, "key connection_timeout_error", cutting(url, "/backup/load"))
    with wrong_checksum(root / "services"):
        new.fail_to_restore("northpond", key, '"E2002"')

    # The services move the game, but it never hears so; the next launch finishes the job.
    as_typed = " ".join(key[start:start + 4] for start in range(0, 16, 4)).lower()
    new.restore("northpond", as_typed, "key backup_restore_failed_popup_body_connection_error",
                cutting(url, "/backup/migrate"))
    new.play(f"""{PRESS_START}
        until popup BackupRestoreFinishPopup
        back
        wait 1
        expect popup BackupRestoreFinishPopup
        expect system_data restore_status == 0""")
    expect_same(old.rows(), new.rows(), but_for=WRITTEN_BY_THE_MOVE)

    third.fail_to_restore("northpond", key, "key backup_limitation_error")
    old.play(f"{PRESS_START}\nuntil key start_scene_recover_confirm_body")
    new.play(f"""{PRESS_START}
        tap key update_notification_popup_move_to_store
        tap key start_scene_start
        tap key common_cancel
        until scene HomeScene""")

    logs = [log.read_text() for log in root.glob("*/*.log*")]
    assert any("E1004" in log for log in logs), "the logs were not found"
    assert not any(secret in log for log in logs for secret in (key, *other_secrets)), "a secret was logged"


with tempfile.TemporaryDirectory() as folder, services(Path(folder) / "services") as address:
    transfer(Path(folder), address)
