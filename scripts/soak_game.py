#!/usr/bin/env python3
"""The whole-game soak: workers play the game through linkhome-cli from boot on (the home and its
pages, levels won and lost, rooms, the shop, the piggy bank, task chests, the wall clock), each in
its own data folder, and kill the process with SIGKILL between two commands at random points to
start a new one on the same folder. After every restart the files on disk are checked against a
ledger kept from the `state` answers; while playing, every answer is checked too.

    scripts/soak_game.py CLI [--restarts N] [--jobs J] [--seed S] [--out DIR] [--timeout SEC]

The player: in a level, the autoplayer's move (`hint`) or, in a careless attempt, any chain or a
line dropped short; elsewhere a tap on a control `buttons` lists (those that make things happen
more often), the back key, page turns and scrolls, waits, and clock moves of a minute to 8 days.
The invariants: every save parses; coins, brushes, lives, boosters and the piggy bank are never
negative (lives 0-5, the bank at most 500); each change between two profiles has a cause among
the actions of the last minute of game time; curLevel only goes up by one, after a level move,
and a win (its panel, its goals met, or a paid skip) shows within 30 s; brushes held plus
brushes in the pieces the saved rooms hold never fall (no charge without its piece) and only rise
with a win or a reward; after a kill that followed a `state`, the profile on disk is that state's
(nothing changed unsaved); after a kill that followed an action, the same change rules hold. A
screen where 25 actions changed nothing is probed: every control, the back key and the middle of
the screen are tapped for 30 s of game time; if nothing changes, that is a soft-lock.

Faults: a crash, a hang (no answer within --timeout), a sanitizer report on stderr, an exit code
other than 0 when the input ends, an "internal error" answer, a broken invariant, a soft-lock. Each fault leaves the worker's command
log (replayable: `linkhome-cli < commands.jsonl`), its stderr and a copy of its data folder in
--out. Prints the figures; exits 1 on any fault."""
import argparse, json, multiprocessing, os, random, select, shutil, signal, subprocess, sys, tempfile, time

DEBUG_BUTTON = "Debug"  # the debug root's objects are never tapped
LIVE_MAX, PIGGY_CAP = 5, 500
COUNTERS = ("coin", "brush", "piggyCoin", "propBomb", "propRocket", "propChange", "live")
SOFTLOCK_SECONDS = 30
CAUSE_SECONDS = 60
# Buttons that make something happen in the game get more of the random player's taps.
EAGER = ("PlayBtn", "Buy", "Choice", "Select", "Click_Piece", "BtnGet", "BtnBreak", "BtnCollect",
         "Collect", "Chest", "Ads", "Finish", "Continue", "Next", "Claim", "Get", "Retry", "Decorate", "Close", "Ok")
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehavior",
                   "==ERROR", "AddressSanitizer:DEADLYSIGNAL")
DATE0 = "06/01/2026 09:00:00"


class Fault(Exception):
    pass


class Hang(Fault):
    pass


class Cli:
    """One linkhome-cli process: a command out, its answer back, within a timeout."""

    def __init__(self, path, stderr_file, timeout):
        self.stderr_file = stderr_file
        self.err = open(stderr_file, "ab")
        self.p = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err)
        self.buf = b""
        self.timeout = timeout

    def ask(self, command):
        try:
            self.p.stdin.write((json.dumps(command) + "\n").encode())
            self.p.stdin.flush()
        except OSError:
            raise Fault(f"the process ended (exit {self.p.wait()}) before {json.dumps(command)}")
        deadline = time.monotonic() + self.timeout
        while b"\n" not in self.buf:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Hang(f"no answer to {json.dumps(command)} within {self.timeout} s")
            ready, _, _ = select.select([self.p.stdout], [], [], left)
            if ready:
                chunk = os.read(self.p.stdout.fileno(), 1 << 20)
                if not chunk:
                    raise Fault(f"the process ended (exit {self.p.wait()}) on {json.dumps(command)}")
                self.buf += chunk
        line, _, self.buf = self.buf.partition(b"\n")
        return json.loads(line)

    def kill(self):
        if self.p.poll() is None:
            os.kill(self.p.pid, signal.SIGKILL)
        self.p.wait()
        self.err.close()

    def close(self):
        """The end of input: the game's quit hooks run; the exit code must be 0."""
        self.p.stdin.close()
        try:
            code = self.p.wait(self.timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise Hang("the process did not end after its input closed")
        self.err.close()
        if code != 0:
            raise Fault(f"exit code {code} at the end of input")


def sanitizer_report(path):
    try:
        with open(path, errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    for mark in SANITIZER_MARKS:
        at = text.find(mark)
        if at >= 0:
            return text[max(0, at - 200):at + 3000]
    return None


# ----- the files on disk -----------------------------------------------------------------------

def shipped_rooms(root):
    """Per room its pages' prices, from the shipped room text."""
    rooms = {}
    for n in range(1, 5):
        with open(os.path.join(root, "data", "Rooms", "Json", f"Room{n}.json")) as f:
            d = json.load(f)
        rooms[n] = [[g["brushCount"] for g in page["roomGoodsList"]] for page in d["roomPageslist"]]
    return rooms


def read_saves(folder):
    """Every save file of the folder parsed; a Fault naming the first that does not parse."""
    saves = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        path = os.path.join(folder, name)
        try:
            with open(path) as f:
                saves[name] = json.load(f)
        except (OSError, ValueError) as e:
            raise Fault(f"save {name} does not parse: {e}")
        if (name == "UserData.json" or name.startswith("Room")) and not isinstance(saves[name], dict):
            raise Fault(f"save {name} is not an object")
    return saves


def spent_brushes(saves, prices):
    """Brushes the saved rooms hold as bought pieces."""
    spent = 0
    for n, pages in prices.items():
        room = saves.get(f"Room{n}.json")
        if not room:
            continue
        page = room.get("pageId", 0)
        spent += sum(sum(p) for p in pages[:max(0, min(page, len(pages)))])
        if 0 <= page < len(pages):
            spent += sum(pages[page][i] for i in set(room.get("goodsList", [])) if 0 <= i < len(pages[page]))
    return spent


# ----- the ledger ------------------------------------------------------------------------------

def goals_met(state):
    player = state.get("player") or {}
    goals = [v for k, v in player.items() if k != "currentMove" and isinstance(v, int) and v != -1]
    return bool(goals) and all(v <= 0 for v in goals)


def won(state, causes=()):
    """The level was won: the win panel, or the game over with the goals met or a skip paid for."""
    if "WinPanel" in (state.get("panels") or []):
        return True
    over = (state.get("game") or {}).get("isGameOver")
    return state.get("player") is not None and (goals_met(state) or (over and "skip" in causes))


class Ledger:
    """What the game paid and charged, from successive profiles, each change with its cause."""

    def __init__(self, prices):
        self.prices = prices
        self.last = None        # the last profile seen in a state answer
        self.wealth = None      # brushes held + brushes in bought pieces, at the last look
        self.causes = []        # what happened since the last state: action kinds
        self.recent = []        # (game time, kind) of the last minute
        self.win_due = None     # curLevel went up; a win must be seen before this game time
        self.last_tap = None    # the last object tapped, the likeliest cause of a change
        self.checks = 0
        self.spent = None
        self.events = {"purchases": 0, "chests": 0, "bank_breaks": 0}
        self.record = {"paid": {}, "charged": {}}

    def note(self, kind, now):
        self.causes.append(kind)
        self.recent.append((now, kind))

    def recent_causes(self, now):
        # A reward lands frames after what earned it (a win's reward after the last chain's fall,
        # an ad's after the film): the causes of the last minute of game time count.
        self.recent = [(t, k) for t, k in self.recent if now - t <= CAUSE_SECONDS]
        return [k for _, k in self.recent] + self.causes

    def _range(self, p, where):
        for k in COUNTERS:
            v = p.get(k)
            if not isinstance(v, int) or v < 0:
                raise Fault(f"{where}: {k} = {v!r}")
        if p["live"] > LIVE_MAX:
            raise Fault(f"{where}: live = {p['live']} over {LIVE_MAX}")
        if p["piggyCoin"] > PIGGY_CAP:
            raise Fault(f"{where}: piggyCoin = {p['piggyCoin']} over {PIGGY_CAP}")
        if not isinstance(p.get("curLevel"), int) or p["curLevel"] < 1:
            raise Fault(f"{where}: curLevel = {p.get('curLevel')!r}")
        self.checks += 1

    def _window(self, old, new, causes, where, win_seen):
        """The changes from one profile to the next, given what was done in between."""
        c = set(causes)
        if new["curLevel"] < old["curLevel"]:
            raise Fault(f"{where}: curLevel went back {old['curLevel']} -> {new['curLevel']}")
        if new["curLevel"] > old["curLevel"] + 1:
            raise Fault(f"{where}: curLevel jumped {old['curLevel']} -> {new['curLevel']}")
        if new["curLevel"] == old["curLevel"] + 1 and not (win_seen or "move" in c):
            raise Fault(f"{where}: curLevel advanced to {new['curLevel']} without a level move")
        if new["starNum"] < old["starNum"]:
            raise Fault(f"{where}: starNum went back {old['starNum']} -> {new['starNum']}")
        if new["brush"] > old["brush"] and not ({"move", "tap"} & c):
            raise Fault(f"{where}: brushes {old['brush']} -> {new['brush']} with no win or reward")
        if new["brush"] < old["brush"] and "tap" not in c:
            raise Fault(f"{where}: brushes {old['brush']} -> {new['brush']} without a purchase tap")
        for k in ("coin", "propBomb", "propRocket", "propChange"):
            if new[k] > old[k] and not ({"move", "tap", "time"} & c):
                raise Fault(f"{where}: {k} {old[k]} -> {new[k]} from nowhere (after {sorted(c)})")
            if new[k] < old[k] and not ({"move", "tap"} & c):
                raise Fault(f"{where}: {k} {old[k]} -> {new[k]} charged for nothing (after {sorted(c)})")
        if new["live"] < old["live"] and not ({"move", "tap", "key"} & c):
            raise Fault(f"{where}: live {old['live']} -> {new['live']} without a level start")
        if new["live"] > old["live"] and not ({"tap", "time", "boot", "move"} & c):
            raise Fault(f"{where}: live {old['live']} -> {new['live']} with no time passed")
        cause = "win" if win_seen else (self.last_tap if "tap" in c else next(iter(sorted(c)), "none"))
        for k in COUNTERS:
            d = new[k] - old[k]
            if d:
                book = self.record["paid" if d > 0 else "charged"].setdefault(k, {})
                book[cause] = book.get(cause, 0) + abs(d)
        self.checks += 1

    def see(self, state, saves, now):
        """A state answer: its profile against the last one, and the brushes against the rooms."""
        p = state.get("profile")
        if not p:
            return
        self._range(p, "state")
        seen = won(state, self.recent_causes(now))
        if self.last is not None:
            self._window(self.last, p, self.recent_causes(now), "state", seen)
            if p["curLevel"] > self.last["curLevel"] and not seen:
                self.win_due = now + SOFTLOCK_SECONDS
        if seen:
            self.win_due = None
        if self.win_due is not None and now > self.win_due:
            raise Fault(f"curLevel {p['curLevel']} advanced and no win was seen within {SOFTLOCK_SECONDS} s")
        spent = spent_brushes(saves, self.prices)
        if self.spent is not None and spent > self.spent:
            self.events["purchases"] += 1
        self.spent = spent
        if self.last is not None:
            for n in (1, 2, 3):
                k = f"isGetTask{n}Reward"
                self.events["chests"] += bool(p.get(k)) and not self.last.get(k)
            self.events["bank_breaks"] += p["piggyCoin"] < self.last["piggyCoin"]
        self._wealth(p["brush"] + spent, "state", self.recent_causes(now))
        self.last = p
        self.causes = []

    def _wealth(self, wealth, where, causes):
        # A purchase moves brushes into a piece; only a win or a reward adds to the sum.
        if self.wealth is not None:
            if wealth < self.wealth:
                raise Fault(f"{where}: brushes held + spent on pieces fell {self.wealth} -> {wealth}: "
                            f"a charge without its piece, or a lost save")
            if wealth > self.wealth and not ({"move", "tap"} & set(causes)):
                raise Fault(f"{where}: brushes held + spent rose {self.wealth} -> {wealth} with no win")
        self.wealth = wealth
        self.checks += 1

    def restart(self, saves, pending, now):
        """The folder after a kill: the profile is the last one seen, or the last action landed."""
        p = saves.get("UserData.json")
        if p is None:
            if self.last is not None:
                raise Fault("the profile is gone after a kill")
            return
        self._range(p, "disk")
        if self.last is not None:
            if not pending:
                keys = set(COUNTERS) | {"curLevel", "starNum", "curRoom"}
                diff = {k: (self.last[k], p.get(k)) for k in keys if self.last[k] != p.get(k)}
                if diff:
                    raise Fault(f"disk after a kill differs from the last state: {diff} (a change not saved)")
            self._window(self.last, p, self.recent_causes(now), "disk", False)
        self.spent = spent_brushes(saves, self.prices)
        self._wealth(p["brush"] + self.spent, "disk", self.recent_causes(now))
        self.last = p
        self.causes = []
        # Nothing the killed process did can land in the next one but through its files; a win
        # cut short by the kill shows no panel any more.
        self.recent = [(0.0, "boot")]
        self.win_due = None


# ----- one worker ------------------------------------------------------------------------------

class Worker:
    def __init__(self, index, a, prices, quota):
        self.i = index
        self.a = a
        self.rng = random.Random(a.seed * 1000003 + index)
        self.folder = tempfile.mkdtemp(prefix=f"linkhome-soak{index}-", dir=a.work)
        self.ledger = Ledger(prices)
        self.quota = quota
        self.log = []           # every command sent, in order, across processes ("new" starts one)
        self.stderr = os.path.join(a.work, f"worker{index}.stderr")
        self.cli = None
        self.now = None         # the wall clock, carried across restarts as a phone's would be
        self.game_time = 0.0
        self.state = None
        self.since_change = 0   # actions without a visible change
        self.sig = None
        self.berth = 0
        self.f = dict(restarts=0, commands=0, attempts=0, won=0, lost=0, placed=0, shop=0,
                      bank_taps=0, clock=0, softlock_probes=0, boosters_aimed=0, clean_ends=0, player_quits=0, checks=0, faults=0, actions=0)
        self.faults = []
        self.checks = 0         # of the ledgers before a fault started the worker over
        self.events = {"purchases": 0, "chests": 0, "bank_breaks": 0}
        self.seen = {}          # scenes and panels seen, taps made: what the run covered
        self.tapped = {}

    # -- plumbing
    def ask(self, command):
        if self.a.trace and command.get("cmd") not in ("state", "buttons"):
            print(f"[{self.i}] {json.dumps(command)[:160]}", file=sys.stderr)
        self.log.append(command)
        self.f["commands"] += 1
        answer = self.cli.ask(command)
        if not answer.get("ok") and "internal error" in answer.get("error", ""):
            raise Fault(f"{json.dumps(command)} -> {answer['error']}")
        return answer

    def look(self):
        s = self.ask({"cmd": "state"})
        if not s.get("ok"):
            raise Fault(f"state refused: {s}")
        self.state = s
        self.game_time = s["time"]
        for entry in s.get("log", []):
            if entry.get("level") == "error" and entry.get("code", "").startswith(("json.", "save", "file", "marks.")):
                raise Fault(f"the game logged {entry}")
        self.ledger.see(s, read_saves(self.folder), self.game_time)
        self.f["checks"] = self.ledger.checks
        self.track(s)
        return s

    def track(self, s):
        panels = s.get("panels") or []
        for name in panels + [s["scene"]]:
            self.seen[name] = self.seen.get(name, 0) + 1
        home, room, shop = s.get("home") or {}, s.get("room") or {}, s.get("shop") or {}
        sig = json.dumps([s["scene"], panels, home.get("curIndex"), (room.get("screens") or {}),
                          room.get("goodsList"), shop.get("piggyBankPanel"), shop.get("piggyRewardPanel"),
                          {k: s["profile"].get(k) for k in COUNTERS + ("curLevel",)} if s.get("profile") else None,
                          (s.get("player") or {}).get("currentMove"), s.get("board") is not None],
                         sort_keys=True)
        self.since_change = 0 if sig != self.sig else self.since_change + 1
        self.sig = sig

    def buttons(self):
        answer = self.ask({"cmd": "buttons"})
        return [b for b in answer.get("buttons", []) if DEBUG_BUTTON not in b["path"]]

    # -- a process
    def start(self):
        self.cli = Cli(self.a.cli, self.stderr, self.a.timeout)
        self.log.append({"cmd": "new", "data_dir": self.folder, "seed": self.f["restarts"]})
        answer = self.cli.ask(self.log[-1])
        if not answer.get("ok"):
            raise Fault(f"new refused: {answer}")
        # The clock of the device runs on while the game is down; never back.
        if self.now is None:
            self.ask({"cmd": "clock", "set": DATE0})
        else:
            self.ask({"cmd": "clock", "set": self.now})
            self.ask({"cmd": "clock", "advance": self.rng.choice([5, 60, 600])})
        self.sig = None
        self.look()

    def restart(self):
        # The kill lands between two commands; the last action's effect may or may not be on disk.
        # Now and then the game ends as a device closes it instead: the quit hooks run, the exit
        # code must be 0 and the leak check runs.
        pending = bool(self.ledger.causes)
        if self.state["quit"]:
            self.cli.close()
            self.f["player_quits"] += 1
        elif self.rng.random() < 0.1:
            self.cli.close()
            self.f["clean_ends"] += 1
        else:
            self.cli.kill()
        report = sanitizer_report(self.stderr)
        if report:
            raise Fault("sanitizer report:\n" + report)
        self.ledger.restart(read_saves(self.folder), pending, self.game_time)
        self.f["restarts"] += 1
        self.f["checks"] = self.ledger.checks
        self.start()

    # -- actions
    def act(self):
        s = self.state
        self.f["actions"] += 1
        in_level = s["scene"] == "SampleScene"
        panels = s.get("panels") or []
        game = s.get("game") or {}
        r = self.rng.random()
        if in_level and game.get("isUseItem") and s.get("board") and r < 0.8:
            return self.use_booster()
        playable = game.get("canChooseBall") or (s.get("mode") == "Connect" and s.get("connect"))
        if in_level and not panels and playable and not game.get("isGameOver") and r < 0.85:
            return self.level_move()
        if r < 0.03:
            return self.clock()
        if r < 0.06:
            self.ledger.note("key", self.game_time)
            self.ask({"cmd": "key", "key": "Escape", "frames": 30})
            return
        if r < 0.10:
            self.ledger.note("time", self.game_time)
            self.ask({"cmd": "step", "seconds": self.rng.choice([0.5, 2, 5, 20])})
            return
        if r < 0.14 and s["scene"] == "Main":
            # Pages turn sideways; the shop's list and the room list scroll up and down.
            self.ledger.note("swipe", self.game_time)
            d = self.rng.choice([-700, 700])
            if self.rng.random() < 0.5:
                self.ask({"cmd": "swipe", "from": [540 - d / 2, 900], "by": [d, 0], "frames": 12})
            else:
                self.ask({"cmd": "swipe", "from": [540, 960 - d / 2], "by": [0, d], "frames": 12})
            self.ask({"cmd": "step", "seconds": 1})
            return
        self.tap_something()

    def tap_something(self):
        buttons = self.buttons()
        if not buttons:
            self.ledger.note("time", self.game_time)
            self.ask({"cmd": "step", "seconds": 1})
            return
        weights = [6 if any(e in b["path"] for e in EAGER) else 1 for b in buttons]
        b = self.rng.choices(buttons, weights)[0]
        self.tap(b["path"])

    def tap(self, path):
        before = self.state
        self.ledger.note("tap", self.game_time)
        self.ledger.last_tap = path.split("/", 1)[-1]
        if "BtnSkip" in path:
            self.ledger.note("skip", self.game_time)  # the level's skip, paid with an ad
        answer = self.ask({"cmd": "tap", "object": path, "frames": self.rng.choice([2, 10, 30, 60])})
        if not answer.get("ok"):
            return
        self.tapped[path] = self.tapped.get(path, 0) + 1
        self.count_tap(path, before)
        self.ask({"cmd": "step", "seconds": self.rng.choice([0.2, 1, 2])})

    def count_tap(self, path, before):
        if "PlayBtn" in path:
            self.f["attempts_started"] = self.f.get("attempts_started", 0) + 1
        if "DiningRoomPanel" in path and path.endswith("Buy"):
            self.f["purchase_taps"] = self.f.get("purchase_taps", 0) + 1
        if "ShopPage" in path and "BtnGet" in path:
            self.f["shop"] += 1
        if "BtnBreak" in path:
            self.f["bank_taps"] += 1
        if "FurniturePanel" in path and ("Select" in path or "Choice" in path):
            self.f["placed"] += 1

    def clock(self):
        self.ledger.note("time", self.game_time)
        self.f["clock"] += 1
        by = self.rng.choice([60, 600, 1800, 1800, 3600, 4 * 3600, 86400, 86400, 3 * 86400, 8 * 86400])
        self.ask({"cmd": "clock", "advance": by})
        self.ask({"cmd": "step", "seconds": 1})

    def use_booster(self):
        # A booster in hand goes on a ball.
        self.ledger.note("move", self.game_time)
        board = self.state["board"]
        cells = [[r, c] for r in range(len(board)) for c in range(len(board[r])) if board[r][c]]
        if not cells:
            self.ask({"cmd": "step", "seconds": 1})
            return
        cell = self.rng.choice(cells)
        self.ask({"cmd": "press", "cell": cell, "frames": 2})
        self.ask({"cmd": "release", "cell": cell, "frames": 60})
        self.f["boosters_aimed"] += 1

    def random_chain(self):
        """Any chain of three or more of a colour (diagonal steps count), as a careless player
        takes the first one the eye falls on."""
        board = self.state.get("board") or []
        rows, cols = len(board), len(board[0]) if board else 0
        cells = [(r, c) for r in range(rows) for c in range(cols) if board[r][c] not in (None, "Pearl")]
        self.rng.shuffle(cells)
        for start in cells[:12]:
            path, kind = [start], board[start[0]][start[1]]
            while len(path) < 6:
                r, c = path[-1]
                nxt = [(r + dr, c + dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1)
                       if 0 <= r + dr < rows and 0 <= c + dc < cols and (r + dr, c + dc) not in path
                       and board[r + dr][c + dc] == kind]
                if not nxt or (len(path) >= 3 and self.rng.random() < 0.5):
                    break
                path.append(self.rng.choice(nxt))
            if len(path) >= 3:
                return [list(p) for p in path]
        return None

    def level_move(self):
        self.ledger.note("move", self.game_time)
        # Each attempt is played well or carelessly, so levels are lost as well as won.
        attempt = (self.state.get("profile") or {}).get("curLevel"), self.state["time"] // 3600
        if attempt != getattr(self, "_attempt", None):
            self._attempt, self.careless = attempt, self.rng.random() < 0.4
        if self.careless and self.state.get("mode") == "Eliminate" and self.rng.random() < 0.8:
            cells = self.random_chain()
            if cells:
                self.ask({"cmd": "drag", "cells": cells, "frames": 3})
                self.ask({"cmd": "step", "seconds": self.rng.choice([0.3, 1, 2])})
                return
        if self.careless and self.state.get("mode") == "Connect" and self.state.get("connect") \
                and self.rng.random() < 0.5:
            # A line dropped short of its partner costs the move.
            balls = self.state["connect"]
            b = self.rng.choice([b for b in balls if not b["joined"]] or balls)
            x, y = b["position"]
            self.ask({"cmd": "press", "world": [x, y], "frames": 2})
            for k in range(1, 5):
                self.ask({"cmd": "move", "world": [x + 0.15 * k, y + 0.05 * k], "frames": 2})
            self.ask({"cmd": "release", "frames": 30})
            return
        hint = self.ask({"cmd": "hint", "berth": self.berth})
        if not hint.get("ok"):
            self.ask({"cmd": "step", "seconds": 0.5})
            return
        if hint["mode"] == "Eliminate":
            if hint["cells"]:
                self.ask({"cmd": "drag", "cells": hint["cells"], "frames": 3})
            self.ask({"cmd": "step", "seconds": self.rng.choice([0.3, 1, 2])})
            return
        points = hint.get("world")
        if not points:
            self.ask({"cmd": "step", "seconds": 1})
            return
        before = self.state.get("player", {}).get("currentMove")
        self.ask({"cmd": "press", "world": points[0], "frames": 2})
        for pt in points[1:]:
            self.ask({"cmd": "move", "world": pt, "frames": 2})
        self.ask({"cmd": "release", "frames": 30})
        s = self.look()
        if (s.get("player") or {}).get("currentMove") != before:
            self.berth = 0 if self.berth > 6 else self.berth
        self.berth = min(self.berth + 1, 20) if not self.joined_more(s) else 0

    def joined_more(self, s):
        joined = sum(1 for b in (s.get("connect") or []) if b.get("joined"))
        grew = joined > getattr(self, "_joined", 0)
        self._joined = joined
        return grew

    # -- soft-lock: a screen from which no tap leads on within 30 s of game time
    def probe(self):
        self.f["softlock_probes"] += 1
        start, sig = self.game_time, self.sig
        tried = []
        while self.game_time - start < SOFTLOCK_SECONDS and len(tried) < 200:
            for b in self.buttons() + [None, "middle"]:
                if b is None:
                    self.ledger.note("key", self.game_time)
                    self.ask({"cmd": "key", "key": "Escape", "frames": 30})
                    tried.append("Escape")
                elif b == "middle":
                    self.ledger.note("tap", self.game_time)
                    self.ask({"cmd": "press", "screen": [540, 960], "frames": 1})
                    self.ask({"cmd": "release", "frames": 30})
                    tried.append("screen middle")
                else:
                    self.ledger.note("tap", self.game_time)
                    self.ask({"cmd": "tap", "object": b["path"], "frames": 60})
                    tried.append(b["path"])
                self.ledger.note("time", self.game_time)
                self.ask({"cmd": "step", "seconds": 1})
                self.look()
                if self.sig != sig or self.state["quit"]:
                    return
                if self.game_time - start >= SOFTLOCK_SECONDS:
                    break
        raise Fault(f"soft-lock: nothing changed for {SOFTLOCK_SECONDS} s of game time on "
                    f"{self.state['scene']} {self.state.get('panels')}; tried {tried[-20:]}")

    # -- the loop
    def run(self):
        # A fault is reported with its log and folder; the worker then starts over in a fresh
        # folder, so one fault does not cut the run short.
        while self.f["restarts"] < self.quota and len(self.faults) < 3:
            try:
                self.play()
                return self.result()
            except Fault as e:
                self.fail(str(e))
            except Exception as e:  # the harness's own failure is reported, never swallowed
                self.fail(f"harness: {type(e).__name__}: {e}")
            self.fresh()
        return self.result()

    def result(self):
        self.f["checks"] = self.checks + self.ledger.checks
        self.f.update({k: v + self.ledger.events[k] for k, v in self.events.items()})
        return self.f, self.ledger.record, self.faults, self.seen, self.tapped

    def fresh(self):
        if self.cli:
            try:
                self.cli.kill()
            except Exception:
                pass
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder = tempfile.mkdtemp(prefix=f"linkhome-soak{self.i}-", dir=self.a.work)
        self.checks += self.ledger.checks
        for k in self.events:
            self.events[k] += self.ledger.events[k]
        record = self.ledger.record
        self.ledger = Ledger(self.ledger.prices)
        self.ledger.record = record
        self.log, self.now, self.state, self.sig, self.berth, self.cli = [], None, None, None, 0, None

    def play(self):
        try:
            self.start()
            while self.f["restarts"] < self.quota:
                steps = min(400, 1 + int(self.rng.expovariate(1 / self.a.actions)))
                for k in range(steps):
                    self.act()
                    if k == steps - 1 and self.rng.random() < 0.5:
                        break  # the kill lands right after an action, before its state
                    self.look()
                    if self.state["quit"]:
                        break  # the player quit the game: the process ends and starts again
                    self.outcomes()
                    if self.since_change >= 25:
                        self.probe()
                # Reading the clock changes nothing; the next process goes on from this time.
                self.now = self.ask({"cmd": "clock", "advance": 0})["now"]
                self.restart()
            self.cli.close()
            report = sanitizer_report(self.stderr)
            if report:
                raise Fault("sanitizer report:\n" + report)
        finally:
            if self.cli:
                try:
                    self.cli.kill()
                except Exception:
                    pass

    def outcomes(self):
        s, panels = self.state, self.state.get("panels") or []
        mark = (s["scene"], tuple(panels))
        last = getattr(self, "_mark", None)
        self._mark = mark
        if last == mark:
            return
        if "WinPanel" in panels and (not last or "WinPanel" not in last[1]):
            self.f["won"] += 1
            self.f["attempts"] += 1
        if "FailPanel" in panels and (not last or "FailPanel" not in last[1]):
            self.f["lost"] += 1
            self.f["attempts"] += 1
        p, old = s.get("profile") or {}, getattr(self, "_goods", None)
        goods = (p.get("curRoom"), json.dumps((s.get("room") or {}).get("goodsList")))
        self._goods = goods

    def fail(self, message):
        self.f["faults"] += 1
        self.faults.append(message)
        where = os.path.join(self.a.out, f"fault-worker{self.i}-{len(self.faults)}")
        os.makedirs(where, exist_ok=True)
        with open(os.path.join(where, "fault.txt"), "w") as f:
            f.write(message + "\n")
        with open(os.path.join(where, "commands.jsonl"), "w") as f:
            for c in self.log:
                f.write(json.dumps(c) + "\n")
        if self.state:
            with open(os.path.join(where, "last_state.json"), "w") as f:
                json.dump(self.state, f, indent=1)
        shutil.copytree(self.folder, os.path.join(where, "data"), dirs_exist_ok=True)
        if os.path.exists(self.stderr):
            shutil.copy(self.stderr, os.path.join(where, "stderr.txt"))
            open(self.stderr, "w").close()  # the next folder's processes start a clean record


def work(args):
    index, a, prices, quota = args
    w = Worker(index, a, prices, quota)
    out = w.run()
    shutil.rmtree(w.folder, ignore_errors=True)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("cli")
    ap.add_argument("--restarts", type=int, default=2000)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default="soak-game-report")
    ap.add_argument("--timeout", type=float, default=120)
    ap.add_argument("--actions", type=float, default=50, help="mean player actions between two restarts")
    ap.add_argument("--trace", action="store_true", help="print every player command to stderr")
    a = ap.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    os.makedirs(a.out, exist_ok=True)
    a.work = tempfile.mkdtemp(prefix="linkhome-soak-")
    prices = shipped_rooms(root)
    quotas = [a.restarts // a.jobs + (1 if i < a.restarts % a.jobs else 0) for i in range(a.jobs)]
    began = time.monotonic()
    with multiprocessing.Pool(a.jobs) as pool:
        results = pool.map(work, [(i, a, prices, q) for i, q in enumerate(quotas)], chunksize=1)
    wall = time.monotonic() - began
    total, paid, charged, faults = {}, {}, {}, []
    seen, tapped = {}, {}
    for f, record, found, s, t in results:
        for k, v in s.items():
            seen[k] = seen.get(k, 0) + v
        for k, v in t.items():
            tapped[k] = tapped.get(k, 0) + v
        for k, v in f.items():
            total[k] = total.get(k, 0) + v
        for book, into in ((record["paid"], paid), (record["charged"], charged)):
            for k, causes in book.items():
                for cause, v in causes.items():
                    into.setdefault(k, {})[cause] = into.setdefault(k, {}).get(cause, 0) + v
        faults += found
    shutil.rmtree(a.work, ignore_errors=True)
    summary = {"restarts": total["restarts"], "clean_ends": total["clean_ends"], "player_quits": total["player_quits"], "attempts": total["attempts"], "won": total["won"], "lost": total["lost"],
               "started_from_home": total.get("attempts_started", 0), "purchase_taps": total.get("purchase_taps", 0),
               "purchases": total["purchases"], "looks_chosen": total["placed"], "shop_taps": total["shop"],
               "chests": total["chests"], "bank_breaks": total["bank_breaks"], "bank_taps": total["bank_taps"], "clock_moves": total["clock"], "boosters_aimed": total["boosters_aimed"],
               "actions": total["actions"], "commands": total["commands"], "softlock_probes": total["softlock_probes"],
               "invariant_checks": total["checks"], "faults": len(faults),
               "paid": {k: sum(v.values()) for k, v in paid.items()},
               "charged": {k: sum(v.values()) for k, v in charged.items()},
               "wall_seconds": round(wall, 1), "jobs": a.jobs}
    with open(os.path.join(a.out, "summary.json"), "w") as f:
        json.dump(summary, f, indent=1)
    with open(os.path.join(a.out, "coverage.json"), "w") as f:
        json.dump({"seen": dict(sorted(seen.items())), "tapped": dict(sorted(tapped.items())),
                   "paid_by_cause": paid, "charged_by_cause": charged}, f, indent=1)
    print(json.dumps(summary))
    for fault in faults:
        print("FAULT:", fault.splitlines()[0], file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
