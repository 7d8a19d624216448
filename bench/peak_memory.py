#!/usr/bin/env python3
"""Runs a command and reports its wall time, processor time and the peak memory of it and of every
process it starts (the decoder workers).

Usage: peak_memory.py OUTPUT COMMAND...   OUTPUT gets one line of key=value figures (sizes in KB).

Every 10 ms the command and its descendants are sampled at one moment. The main figure is the largest sum
of their proportional set sizes (Pss in /proc/PID/smaps_rollup): a page that several of the processes map
(the shared libraries every worker loads) counts once in the sum, split among them, so the sum is what
the tree costs the machine. Beside it, for comparison with older figures: each process's kernel
high-water mark of resident memory (VmHWM in /proc/PID/status; the command's own exactly from wait4),
the sum of those peaks (an upper bound: the peaks need not fall together and shared pages count in every
process) and the largest sum of resident sizes (VmRSS) at one moment. The anonymous part of the largest PSS
sum (Pss_Anon: heaps and decode buffers; the rest is pages of files, the libraries) is given beside it. Processor time is the command's plus
that of every worker it waited for.
"""
import os
import sys
import time

SampleSeconds = 0.01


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


def proportional_sizes(pid):
    """Pss and its anonymous part (the heap and what a decoder allocated; the rest is file pages)."""
    sizes = {"Pss": 0, "Pss_Anon": 0}
    try:
        with open(f"/proc/{pid}/smaps_rollup") as rollup:
            for line in rollup:
                key, _, value = line.partition(":")
                if key in sizes:
                    sizes[key] = int(value.split()[0])
    except (OSError, ValueError, IndexError):
        pass
    return sizes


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


def kb_list(values):
    return ",".join(str(value) for value in sorted(values, reverse=True))


def main():
    output, command = sys.argv[1], sys.argv[2:]
    start = time.monotonic()
    child = os.fork()
    if child == 0:
        os.execvp(command[0], command)
    worker_peaks = {}
    worker_pss_peaks = {}
    main_peak = 0
    main_pss_peak = 0
    together = 0
    pss_together = 0
    anon_together = 0
    while True:
        pid, status, usage = os.wait4(child, os.WNOHANG)
        if pid == child:
            break
        now = status_fields(child)
        main_sizes = proportional_sizes(child)
        main_pss = main_sizes["Pss"]
        main_peak = max(main_peak, now.get("VmHWM", 0))
        main_pss_peak = max(main_pss_peak, main_pss)
        moment = now.get("VmRSS", 0)
        pss_moment = main_pss
        anon_moment = main_sizes["Pss_Anon"]
        for worker in descendants(child):
            fields = status_fields(worker)
            if fields:
                sizes = proportional_sizes(worker)
                pss = sizes["Pss"]
                anon_moment += sizes["Pss_Anon"]
                worker_peaks[worker] = max(worker_peaks.get(worker, 0), fields.get("VmHWM", 0))
                worker_pss_peaks[worker] = max(worker_pss_peaks.get(worker, 0), pss)
                moment += fields.get("VmRSS", 0)
                pss_moment += pss
        together = max(together, moment)
        if pss_moment > pss_together:
            pss_together, anon_together = pss_moment, anon_moment
        time.sleep(SampleSeconds)
    wall = time.monotonic() - start
    # ru_maxrss is the larger of the command's peak and its largest worker's: above every worker peak
    # seen, it is the command's own, exact where the last samples came too late.
    if usage.ru_maxrss > max(worker_peaks.values(), default=0):
        main_peak = max(main_peak, usage.ru_maxrss)
    figures = {
        "status": os.waitstatus_to_exitcode(status),
        "wall": f"{wall:.2f}",
        "cpu": f"{usage.ru_utime + usage.ru_stime:.2f}",
        "pss_together": pss_together,
        "pss_anon_together": anon_together,
        "main_pss_peak": main_pss_peak,
        "worker_pss_peaks": kb_list(worker_pss_peaks.values()),
        "main_peak": main_peak,
        "largest_peak": usage.ru_maxrss,
        "workers": len(worker_peaks),
        "worker_peaks": kb_list(worker_peaks.values()),
        "sum_of_peaks": main_peak + sum(worker_peaks.values()),
        "together": together,
    }
    with open(output, "w") as out:
        out.write(" ".join(f"{key}={value}" for key, value in figures.items()) + "\n")
    sys.exit(0 if figures["status"] == 0 else 1)


if __name__ == "__main__":
    main()
