#include "host/device/JavaPart.h"

#include "engine/jni/Jni.h"
#include "host/device/HostNatives.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace host {
namespace {

std::vector<std::string> virtualMachineOptions(const Installation& installation,
                                               const std::filesystem::path& crashReport, bool checkJni) {
    // The Java part is small and mostly idle, so these favour a quick start and little memory.
    std::vector<std::string> options = {
        // On the boot class path, whose loader finds the archived classes natively: the class path's loader would
        // first open the jar, read its manifest and make a protection domain in cold Java code, milliseconds of each
        // launch.
        "-Xbootclasspath/a:" + installation.jar.string(),
        "-Djava.awt.headless=true",
        "-Dfile.encoding=UTF-8",
        "-Xrs",
        "-XX:ErrorFile=" + crashReport.string(),
        // tools/archive-classes archives the classes with the same heap, on which the layout of the archive depends.
        "-Xmx32m",
        "-Xmn1m",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
        "-XX:-UsePerfData",
        "-XX:+DisableAttachMechanism",
        "-XX:+DisplayVMOutputToStderr",
        // The machine's housekeeping would wake a still game: a look for idle locks four times a second, and a pause of
        // every thread once a second. A Java part this small needs neither; idle locks are still released once a
        // minute.
        "-XX:+UnlockDiagnosticVMOptions",
        "-XX:AsyncDeflationInterval=0",
        "-XX:GuaranteedSafepointInterval=0",
        // Standard output belongs to the script driver, so the machine's warnings, such as that of a class archive
        // older than the jar, go to standard error.
        "-Xlog:disable",
        "-Xlog:all=warning:stderr",
    };
    // Mapping the classes of a launch takes a fraction of the time that loading and checking them does.
    if (std::filesystem::exists(installation.classArchive))
        options.push_back("-XX:SharedArchiveFile=" + installation.classArchive.string());
    if (checkJni) // The game ignores SIGPIPE, which the check would report.
        options.insert(options.end(), {"-Xcheck:jni", "-XX:+AllowUserSignalHandlers"});
#if defined(__SANITIZE_THREAD__)
    // Filling in a Java stack trace frees memory from generated code, which the thread sanitizer cannot follow and
    // reports as a race.
    options.emplace_back("-XX:-StackTraceInThrowable");
#endif
    return options;
}

JavaVM* createVirtualMachine(std::vector<std::string> texts) {
    std::vector<JavaVMOption> options;
    for (std::string& text : texts)
        options.push_back({.optionString = text.data()});
    JavaVMInitArgs arguments{
        .version = JNI_VERSION_1_8, .nOptions = static_cast<jint>(options.size()), .options = options.data()};

    prepareJavaEnvironment();
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK)
        throw std::runtime_error("cannot start the Java virtual machine");
    std::setlocale(LC_ALL, "C");
    return vm;
}

} // namespace

void prepareJavaEnvironment() {
    // The machine takes the encoding of file names from the user's locale, and leaves that locale set.
    setenv("LC_CTYPE", "C.UTF-8", 0);
}

void startJavaPart(const Installation& installation, const std::filesystem::path& crashReport, bool checkJni) {
    if (jni::getJavaVM())
        return;
    jni::setJavaVM(createVirtualMachine(virtualMachineOptions(installation, crashReport, checkJni)));
    if (!registerHostNatives())
        throw std::runtime_error("cannot load the Java part from " + installation.jar.string());
    jni::callStatic(kHostClass, "start", installation.library.string());
}

void stopJavaPart() {
    if (JavaVM* vm = jni::getJavaVM()) {
        jni::setJavaVM(nullptr);
        vm->DestroyJavaVM();
    }
}

} // namespace host

// The virtual machine handles its own segmentation faults, never frees itself, and is not built for the sanitizers.
// The sanitizers' runtimes look these hooks up by their reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

const char* __asan_default_options() {
    return "handle_segv=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjimage.so\nleak:Java_java_\n";
}

// Calls that the machine's code makes into the sanitizer's interceptors are ignored as well: its threads agree through
// means that the sanitizer cannot see, such as the reference queue that frees a picture's native memory.
const char* __tsan_default_options() {
    return "handle_segv=0:ignore_noninstrumented_modules=1";
}

const char* __tsan_default_suppressions() {
    // Nor is the HTTP server's library, whose guarded statics would look like races.
    return "called_from_lib:libjvm.so\ncalled_from_lib:libjimage.so\ncalled_from_lib:libcpp-httplib.so\n";
}
}
// NOLINTEND(bugprone-reserved-identifier)
