#include "imaging/decodesandbox.h"

#include <cerrno>
#include <initializer_list>
#include <fcntl.h>
#include <linux/landlock.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true; // its shadow memory needs terabytes of address space
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

bool CapMemory(int64_t limit)
{
    if (AddressSanitizer)
        return false;
    const rlimit cap{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    return setrlimit(RLIMIT_AS, &cap) == 0;
}

// Every right that changes the file system, as far as the kernel's Landlock version knows them; no rule
// grants any of them back. Reading is not handled, so it stays allowed.
bool RestrictWrites()
{
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1)
        return false;
    landlock_ruleset_attr attributes{};
    attributes.handled_access_fs = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                                   LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                                   LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                                   LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                                   LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
#ifdef LANDLOCK_ACCESS_FS_REFER
    if (abi >= 2)
        attributes.handled_access_fs |= LANDLOCK_ACCESS_FS_REFER;
#endif
#ifdef LANDLOCK_ACCESS_FS_TRUNCATE
    if (abi >= 3)
        attributes.handled_access_fs |= LANDLOCK_ACCESS_FS_TRUNCATE;
#endif
    const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attributes, sizeof(attributes), 0));
    if (ruleset < 0)
        return false;
    const bool restricted = syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    close(ruleset);
    return restricted;
}

bool AddRules(scmp_filter_ctx filter)
{
    const pid_t self = getpid();
    const uint32_t denied = SCMP_ACT_ERRNO(EPERM);
    bool ok = true;
    const auto deny = [&](int call) { ok = ok && seccomp_rule_add(filter, denied, call, 0) == 0; };
    // No network and no other socket: the worker talks only through the socket it was started with.
    for (const int call : {SCMP_SYS(socket), SCMP_SYS(socketpair)})
        ok = ok && seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), call, 0) == 0;
    // No new processes, and no other process touched; threads (clone with CLONE_THREAD) stay allowed.
    for (const int call : {SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(fork), SCMP_SYS(vfork),
                           SCMP_SYS(ptrace), SCMP_SYS(process_vm_writev), SCMP_SYS(tkill)})
        deny(call);
    ok = ok && seccomp_rule_add(filter, denied, SCMP_SYS(clone), 1, SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0)) == 0;
    // clone3 hides its flags behind a pointer: "not implemented" makes the C library fall back to clone.
    ok = ok && seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0;
    ok = ok && seccomp_rule_add(filter, denied, SCMP_SYS(kill), 1, SCMP_A0(SCMP_CMP_NE, static_cast<scmp_datum_t>(self))) == 0;
    ok = ok && seccomp_rule_add(filter, denied, SCMP_SYS(tgkill), 1, SCMP_A0(SCMP_CMP_NE, static_cast<scmp_datum_t>(self))) == 0;
    // No file opened for writing, created, truncated, renamed or removed.
    for (const int flag : {O_WRONLY, O_RDWR, O_CREAT, O_TRUNC}) {
        const auto flags = static_cast<scmp_datum_t>(flag);
        ok = ok && seccomp_rule_add(filter, denied, SCMP_SYS(open), 1, SCMP_A1(SCMP_CMP_MASKED_EQ, flags, flags)) == 0;
        ok = ok && seccomp_rule_add(filter, denied, SCMP_SYS(openat), 1, SCMP_A2(SCMP_CMP_MASKED_EQ, flags, flags)) == 0;
    }
    ok = ok && seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(openat2), 0) == 0;
    for (const int call : {SCMP_SYS(creat), SCMP_SYS(truncate), SCMP_SYS(rename), SCMP_SYS(renameat),
                           SCMP_SYS(renameat2), SCMP_SYS(unlink), SCMP_SYS(unlinkat), SCMP_SYS(mkdir),
                           SCMP_SYS(mkdirat), SCMP_SYS(rmdir), SCMP_SYS(link), SCMP_SYS(linkat),
                           SCMP_SYS(symlink), SCMP_SYS(symlinkat), SCMP_SYS(mknod), SCMP_SYS(mknodat),
                           SCMP_SYS(chmod), SCMP_SYS(fchmodat), SCMP_SYS(chown), SCMP_SYS(lchown),
                           SCMP_SYS(fchownat), SCMP_SYS(utimensat), SCMP_SYS(utimes), SCMP_SYS(utime),
                           SCMP_SYS(setxattr), SCMP_SYS(lsetxattr), SCMP_SYS(removexattr),
                           SCMP_SYS(lremovexattr), SCMP_SYS(mount), SCMP_SYS(umount2), SCMP_SYS(chroot),
                           SCMP_SYS(pivot_root), SCMP_SYS(unshare), SCMP_SYS(setns)})
        deny(call);
    return ok;
}

bool FilterCalls()
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter)
        return false;
    // Threads already running get the filter too.
    const bool loaded = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0 && AddRules(filter) &&
                        seccomp_load(filter) == 0;
    seccomp_release(filter);
    return loaded;
}

} // namespace

TSandboxState EnterDecoderSandbox(int64_t memoryLimit)
{
    TSandboxState state;
    state.MemoryCapped = CapMemory(memoryLimit);
    // A decoder that aborts leaves no core file (the kernel would write it past every filter below) and
    // dies at once instead of while a dump is written.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // Both filters below need it, and it keeps a set-user-ID program from gaining rights.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return state;
    state.Landlocked = RestrictWrites();
    state.Filtered = FilterCalls();
    return state;
}
