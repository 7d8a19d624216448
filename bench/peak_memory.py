#!/usr/bin/env python3
"""Runs a command and reports its wall time, processor time and the peak resident sizes of it and of
every process it starts (the decoder workers).

Usage: peak_memory.py OUTPUT COMMAND...   OUTPUT gets one line of key=value figures (sizes in KB).

The kernel keeps each process's high-water mark of resident memory (VmHWM in /proc/PID/status); the
command's own comes exactly from wait4, the workers' are read every 5 ms until they end (a worker is killed
at the end of the scan, long after its last decode). Besides the sum of the peaks (an upper bound: the
peaks need not fall together) the largest sum of the resident sizes seen at one moment is given.
Processor time is the command's plus that of every worker it waited for.
"""
import os
import sys
import time


def status_fields(pid):
    fields = {}
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                key, _, value = line.partition(":")
                if key in ("VmHWM", "VmRSS"):
                    fields[key] = int(value.split()[0])
    except (OSError, ValueError, IndexError):
        pass
    return fields


def descendants(pid):
    found = []
    pending = [pid]
    while pending:
        parent = pending.pop()
        try:
            tasks = os.listdir(f"/proc/{parent}/task")
        except OSError:
            continue
        for task in tasks:
            try:
                with open(f"/proc/{parent}/task/{task}/children") as children:
                    for child in children.read().split():
                        found.append(int(child))
                        pending.append(int(child))
            except OSError:
                pass
    return found


def main():
    output, command = sys.argv[1], sys.argv[2:]
    start = time.monotonic()
    child = os.fork()
    if child == 0:
        os.execvp(command[0], command)
    worker_peaks = {}
    main_peak = 0
    together = 0
    while True:
        pid, status, usage = os.wait4(child, os.WNOHANG)
        if pid == child:
            break
        now = status_fields(child)
        main_peak = max(main_peak, now.get("VmHWM", 0))
        moment = now.get("VmRSS", 0)
        for worker in descendants(child):
            fields = status_fields(worker)
            if fields:
                worker_peaks[worker] = max(worker_peaks.get(worker, 0), fields.get("VmHWM", 0))
                moment += fields.get("VmRSS", 0)
        together = max(together, moment)
        time.sleep(0.005)
    wall = time.monotonic() - start
    # ru_maxrss is the larger of the command's peak and its largest worker's: above every worker peak
    # seen, it is the command's own, exact where the last samples came too late.
    if usage.ru_maxrss > max(worker_peaks.values(), default=0):
        main_peak = max(main_peak, usage.ru_maxrss)
    figures = {
        "status": os.waitstatus_to_exitcode(status),
        "wall": f"{wall:.2f}",
        "cpu": f"{usage.ru_utime + usage.ru_stime:.2f}",
        "main_peak": main_peak,
        "largest_peak": usage.ru_maxrss,
        "workers": len(worker_peaks),
        "worker_peaks": ",".join(str(peak) for peak in sorted(worker_peaks.values(), reverse=True)),
        "sum_of_peaks": main_peak + sum(worker_peaks.values()),
        "together": together,
    }
    with open(output, "w") as out:
        out.write(" ".join(f"{key}={value}" for key, value in figures.items()) + "\n")
    sys.exit(0 if figures["status"] == 0 else 1)


if __name__ == "__main__":
    main()
