// Decode floor of the batch benchmark (bench/batch_bench.sh): every JPEG named on the command line (or
// listed, one path a line, in the file given with --list) is read into memory and decoded with bare
// TurboJPEG at 1/8 scale, on as many threads as there are cores. Prints the total wall time in seconds
// and the file count; nothing of Pelorix runs, so this is the least any decode-bound road can take.
#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> ReadPaths(int argc, char** argv)
{
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list" && i + 1 < argc) {
            std::ifstream list(argv[++i]);
            for (std::string line; std::getline(list, line);)
                if (!line.empty())
                    paths.push_back(line);
        } else {
            paths.push_back(arg);
        }
    }
    return paths;
}

std::vector<unsigned char> ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> data(file ? size_t(file.tellg()) : 0);
    file.seekg(0);
    file.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size()));
    return data;
}

// Reads and decodes the files whose index comes next from the shared counter; false on any failure.
bool DecodeShare(const std::vector<std::string>& paths, std::atomic<size_t>& next)
{
    tjhandle handle = tjInitDecompress();
    const tjscalingfactor eighth{1, 8};
    std::vector<unsigned char> pixels;
    bool ok = true;
    for (size_t i = next++; i < paths.size(); i = next++) {
        const std::vector<unsigned char> data = ReadFile(paths[i]);
        int width = 0, height = 0, subsampling = 0, colourspace = 0;
        if (tjDecompressHeader3(handle, data.data(), data.size(), &width, &height, &subsampling,
                                &colourspace) != 0) {
            std::cerr << paths[i] << ": " << tjGetErrorStr2(handle) << '\n';
            ok = false;
            continue;
        }
        const int w = TJSCALED(width, eighth);
        const int h = TJSCALED(height, eighth);
        pixels.resize(size_t(w) * h * 3);
        if (tjDecompress2(handle, data.data(), data.size(), pixels.data(), w, 0, h, TJPF_RGB, TJFLAG_FASTDCT)
            != 0) {
            std::cerr << paths[i] << ": " << tjGetErrorStr2(handle) << '\n';
            ok = false;
        }
    }
    tjDestroy(handle);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> paths = ReadPaths(argc, argv);
    if (paths.empty()) {
        std::cerr << "usage: decode_floor_bench FILE... | --list LISTFILE\n";
        return 2;
    }
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            if (!DecodeShare(paths, next))
                ok = false;
        });
    for (std::thread& worker : workers)
        worker.join();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%zu files, %u threads, %.3f s\n", paths.size(), threads, seconds.count());
    return ok ? 0 : 1;
}
