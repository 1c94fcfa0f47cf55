#!/usr/bin/env python3
"""A small game server for tests and for playing against by hand.

It speaks the game's protocol: url-encoded form posts (whatever the content
type says) to <base>/scripts004/<script>, a "Gjchksum" header holding the MD5
of the raw "name=value&..." text followed by the key, JSON replies with
"error", "status" and "last_sync". Every request is logged for assertions.

Control (tests): POST /_control with form fields
  mode=ok|500|close|not_json|error-1000|status0|delay  [script=NAME] [seconds=N]
  put=levels|stages|solutions|products  json=[...]   (content the syncs hand out)
  user=ID  json={...}                                   (fields of a stored user)
and /_log (GET or POST) for the logged requests as a JSON array.
"""
import argparse
import hashlib
import json
import os
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PLAIN_SCRIPTS = {"wizards/upload_level.php", "wizards/upload_screenshot.php",
                 "wizards/upload_compressed_solution.php"}
SIGN_IN = {"signin.php", "login_with_googleplay.php", "login_with_gamecenter.php"}
BALANCES = {"set_coins.php": "coins", "set_currencystars.php": "stars", "consume_solutions.php": "solutions",
            "set_CavesUnlocked.php": "CavesUnlocked", "set_HappinessMeterValue.php": "HappinessMeterValue",
            "set_FurnitureDetails.php": "Furnituredetails", "set_coins_total.php": "coins_total",
            "set_device_token.php": "device_token"}
STAT_COLUMNS = ["level_id", "unlocked", "solved", "solution_unlocked", "time_spent", "restarts",
                "solved_times", "p1", "p2", "stars"]


def now_text():
    return time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime())


class State:
    def __init__(self, key, log_path, state_path):
        self.key = key
        self.log_path = log_path
        self.state_path = state_path
        self.lock = threading.Lock()
        self.requests = []
        self.modes = {}  # script ("" for all) -> (mode, seconds)
        self.content = {"levels": [], "stages": [], "solutions": [], "products": []}
        self.users = {}
        self.next_id = 17
        if state_path and os.path.exists(state_path):
            with open(state_path) as f:
                saved = json.load(f)
            self.users = saved.get("users", {})
            self.next_id = saved.get("next_id", 17)
            self.content.update(saved.get("content", {}))

    def save(self):
        if not self.state_path:
            return
        tmp = self.state_path + ".tmp"
        with open(tmp, "w") as f:
            json.dump({"users": self.users, "next_id": self.next_id, "content": self.content}, f, indent=1)
        os.replace(tmp, self.state_path)

    def log(self, entry):
        self.requests.append(entry)
        if self.log_path:
            with open(self.log_path, "a") as f:
                f.write(json.dumps(entry) + "\n")

    def mode_for(self, script):
        return self.modes.get(script) or self.modes.get("") or ("ok", 0.0)

    def user(self, user_id, initial_sol=0, exact=False):
        """The stored user; a new one (under the next free id unless `exact`) when missing."""
        if user_id not in self.users:
            if not exact:
                user_id = str(self.next_id)
                self.next_id += 1
            self.users[user_id] = {"user_id": user_id, "admin_level": 0, "username": "", "no_ads": 0,
                                   "solutions": initial_sol, "redeem_solutions": 0, "stars": 0, "coins": 0,
                                   "redeem_coins": 0, "CavesUnlocked": 0, "HappinessMeterValue": 0,
                                   "Furnituredetails": "", "levelstats": {}}
        return self.users[user_id]


def as_int(text, default=0):
    try:
        return int(text)
    except (TypeError, ValueError):
        return default


def answer(state, script, fields):
    """The reply of one script; `fields` is the ordered list of pairs."""
    f = dict(fields)
    uid = f.get("user_id", "0")
    if script in SIGN_IN:
        user = state.user(uid, as_int(f.get("initial_sol")))
        info = {k: v for k, v in user.items() if k != "levelstats"}
        info["last_active"] = now_text()
        info["time_diff"] = 0
        info["sol"] = 0
        info["levelstats"] = list(user["levelstats"].values())
        user["redeem_solutions"] = 0
        user["redeem_coins"] = 0
        return {"userinfo": info, "error": 0}
    if script == "set_levelstats.php":
        user = state.users.get(uid)
        if user is None:
            return {"error": 2, "error_desc": "unknown user"}
        row = {c: as_int(f.get(c)) for c in STAT_COLUMNS}
        user["levelstats"][str(row["level_id"])] = row
        return {"error": 0, "level_id": row["level_id"]}
    if script in BALANCES:
        user = state.users.get(uid)
        if user is None:
            return {"error": 2, "error_desc": "unknown user"}
        column = BALANCES[script]
        value = f.get(column if column != "Furnituredetails" else "Furnituredetails", "")
        user[column] = value if column in ("Furnituredetails", "device_token") else as_int(value)
        return {"error": 0}
    kinds = {"sync_levels.php": "levels", "sync_stages.php": "stages", "sync_solutions.php": "solutions",
             "sync_products.php": "products"}
    if script in kinds:
        kind = kinds[script]
        since = f.get("last_sync", "")
        items = [i for i in state.content[kind] if i.get("last_change", "") > since]
        if kind == "solutions":
            items = items[:as_int(f.get("limit"), len(items))]
        return {"error": 0, "status": 1, "last_sync": now_text(), kind: items}
    if script == "get_current_date.php":
        return {"error": 0, "date": now_text()}
    if script == "get_solution.php":
        level = as_int(f.get("level_id"))
        return {"error": 0, "solutions": [s for s in state.content["solutions"] if s.get("level_id") == level]}
    if script == "wizards/get_specific_level.php":
        level = as_int(f.get("level_id"))
        return {"error": 0, "levels": [l for l in state.content["levels"] if l.get("id") == level]}
    if script in ("wizards/sync_my_levels.php", "wizards/sync_showroom.php", "sync_app_config.php"):
        return {"error": 0, "status": 1, "last_sync": now_text(), "levels": [], "solutions": [], "comments": [],
                "app_config": []}
    return {"error": 0, "status": 0}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "FixtureGameServer/1"

    def log_message(self, *args):
        pass

    def reply(self, code, body, content_type="application/json"):
        data = body.encode()
        self.send_response(code)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        state = self.server.state
        if self.path.startswith("/_log"):
            with state.lock:
                self.reply(200, json.dumps(state.requests))
            return
        self.reply(404, "not here", "text/plain")

    def do_POST(self):
        state = self.server.state
        length = as_int(self.headers.get("Content-Length"))
        raw = self.rfile.read(length).decode("utf-8", "replace") if length else ""
        fields = urllib.parse.parse_qsl(raw, keep_blank_values=True)
        path = urllib.parse.urlparse(self.path).path
        if path == "/_control":
            self.control(dict(fields))
            return
        if path == "/_log":
            with state.lock:
                self.reply(200, json.dumps(state.requests))
            return
        script = path.split("scripts004/", 1)[1] if "scripts004/" in path else path.lstrip("/")
        checksum_text = "&".join(n + "=" + v for n, v in fields)
        header = self.headers.get("Gjchksum")
        expected = hashlib.md5((checksum_text + state.key).encode()).hexdigest()
        checksum_ok = header == expected
        entry = {"script": script, "content_type": self.headers.get("Content-Type"), "checksum": header,
                 "checksum_ok": checksum_ok, "checksum_text": checksum_text, "fields": fields, "body": raw}
        with state.lock:
            state.log(entry)
            mode, seconds = state.mode_for(script)
        if mode == "delay":
            time.sleep(seconds)
        if mode == "500":
            self.reply(500, "Internal Server Error", "text/plain")
            return
        if mode == "close":
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if mode == "not_json":
            self.reply(200, "<html><body>Service unavailable</body></html>", "text/html")
            return
        if mode == "error-1000" or (script not in PLAIN_SCRIPTS and not checksum_ok):
            self.reply(200, json.dumps({"error": -1000}))
            return
        if mode == "status0":
            self.reply(200, json.dumps({"error": 0, "status": 0}))
            return
        with state.lock:
            body = answer(state, script, fields)
            entry["reply"] = body
            state.save()
        self.reply(200, json.dumps(body))

    def control(self, f):
        state = self.server.state
        with state.lock:
            if "mode" in f:
                state.modes[f.get("script", "")] = (f["mode"], float(f.get("seconds", "0") or 0))
                if f["mode"] == "ok" and f.get("script", "") == "":
                    state.modes.clear()
            if "put" in f:
                state.content[f["put"]] = json.loads(f.get("json", "[]"))
            if "user" in f:
                state.user(f["user"], exact=True).update(json.loads(f.get("json") or "{}") or {})
            if f.get("clear_log") == "1":
                state.requests.clear()
            state.save()
        self.reply(200, json.dumps({"ok": 1}))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--port-file", help="write the port here once listening")
    parser.add_argument("--key", default=os.environ.get("SANDPATH_SERVER_KEY", ""),
                        help="checksum key (default: $SANDPATH_SERVER_KEY)")
    parser.add_argument("--log", help="append every request here as one JSON line")
    parser.add_argument("--state", help="keep users and content in this JSON file across runs")
    parser.add_argument("--content", help="a JSON file {levels, stages, solutions, products} to hand out")
    parser.add_argument("--exit-with-parent", action="store_true", help="stop when the starting process ends")
    args = parser.parse_args()
    state = State(args.key, args.log, args.state)
    if args.content:
        with open(args.content) as f:
            state.content.update(json.load(f))
    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    server.state = state
    port = server.server_address[1]
    if args.port_file:
        tmp = args.port_file + ".tmp"
        with open(tmp, "w") as f:
            f.write(str(port))
        os.replace(tmp, args.port_file)
    print("fixture game server on http://127.0.0.1:%d/scripts004/" % port, flush=True)
    parent = os.getppid()

    def watch_parent():
        # A test that dies must not leave its server behind.
        while os.getppid() == parent:
            time.sleep(0.5)
        os._exit(0)

    if args.exit_with_parent:
        threading.Thread(target=watch_parent, daemon=True).start()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
