#!/usr/bin/env python3
"""kill -9 during saves: the headless driver plays level after level (each start writes the
profile) in one data folder and is killed at a random moment, again and again. After each kill the
profile must parse (0 corrupt), hold at least the last level the driver confirmed (0 lost), not be
back at the defaults (0 reset), and the next start must leave no temporary file behind.

    scripts/kill9_saves.py CLI [KILLS] [--data DIR] [--seed N]

CLI is app/cli/linkhome-cli of any build. Prints one summary line; exits 1 on any failure."""
import argparse, json, os, random, shutil, signal, subprocess, sys, tempfile, time


def temps(folder):
    return [f for f in os.listdir(folder) if ".tmp-" in f]


def start(cli, folder, seed):
    p = subprocess.Popen([cli], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True, bufsize=1)
    ask(p, {"cmd": "new", "data_dir": folder, "seed": seed})
    return p


def ask(p, command):
    p.stdin.write(json.dumps(command) + "\n")
    p.stdin.flush()
    line = p.stdout.readline()
    return json.loads(line) if line else None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("cli")
    ap.add_argument("kills", type=int, nargs="?", default=1000)
    ap.add_argument("--data")
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    folder = a.data or tempfile.mkdtemp(prefix="linkhome-kill9-")
    profile = os.path.join(folder, "UserData.json")
    confirmed = 1  # the highest level the driver confirmed as written
    corrupt = lost = reset = left_after_start = left_by_kill = 0
    for kill in range(a.kills):
        p = start(a.cli, folder, kill)
        # The next start has loaded the profile once its first level is set up; nothing of the
        # killed run's writes may be left by then.
        answer = ask(p, {"cmd": "play", "level": confirmed})
        if answer and answer.get("ok"):
            left = temps(folder)
            left_after_start += len(left)
            if left and os.environ.get("KILL9_VERBOSE"):
                print("left after start:", left, file=sys.stderr)
        deadline = time.monotonic() + rng.uniform(0.0, 0.3)
        level = confirmed
        # Writes in a tight loop (each play saves the profile) until the kill lands.
        import threading
        timer = threading.Timer(max(0.0, deadline - time.monotonic()), lambda: os.kill(p.pid, signal.SIGKILL))
        timer.start()
        try:
            while True:
                answer = ask(p, {"cmd": "play", "level": level + 1})
                if not answer or not answer.get("ok"):
                    break
                level += 1
                confirmed = level
        except (BrokenPipeError, ValueError, OSError):
            pass
        timer.join()
        p.wait()
        left_by_kill += len(temps(folder))
        try:
            with open(profile) as f:
                saved = json.load(f)
            if not isinstance(saved, dict):
                raise ValueError("not an object")
        except (OSError, ValueError):
            corrupt += 1
            saved = None
        if saved is not None:
            if saved.get("curLevel", 0) < confirmed:
                lost += 1
            if confirmed > 1 and saved.get("curLevel") == 1:
                reset += 1
        if any(".corrupt-" in f for f in os.listdir(folder)):
            corrupt += 1
            for f in os.listdir(folder):
                if ".corrupt-" in f:
                    os.remove(os.path.join(folder, f))
    p = start(a.cli, folder, a.kills)
    ask(p, {"cmd": "play", "level": confirmed})
    left_after_start += len(temps(folder))
    p.stdin.close()
    p.wait()
    print(f"{a.kills} kills during saves: {corrupt} corrupt, {lost} lost, {reset} reset, "
          f"{left_after_start} temp files left after the next start "
          f"({left_by_kill} left by the kills and removed); last level confirmed {confirmed}")
    if not a.data:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if corrupt or lost or reset or left_after_start else 0


if __name__ == "__main__":
    sys.exit(main())
