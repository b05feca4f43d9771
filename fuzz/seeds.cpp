// pentomino-fuzz-seeds DATA_DIR OUT_DIR: seeds for every fuzz target from the shipped data.
// OUT_DIR/<target>/ gets the two texts (the catalogue with a selection byte in front), their
// zlib streams as the build embeds them (level 9), the distinct lines of the piece set for the
// integer conversion, and GIFs: those written here with giflib (one like the solution pictures,
// GIF87a with 16 sorted colours, white first, one image, no extensions; and the variants the
// decoder must survive too: interlaced, a local colour map, a transparent colour in a GIF89a
// extension, two images, an image reaching off the screen) and any shipped pictures.
#include <gif_lib.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

struct Image {
    int left, top, width, height;
    bool interlace = false;
    bool localMap = false;
    int transparent = -1; // a graphic control extension before the image when >= 0
};

ColorMapObject* palette()
{
    static const GifColorType colours[16] = {{255, 255, 255}, {0, 0, 0},   {231, 231, 231}, {132, 132, 0},
                                             {0, 0, 255},     {0, 0, 132}, {255, 255, 0},   {198, 198, 198},
                                             {255, 0, 0},     {132, 0, 0}, {132, 0, 132},   {255, 0, 255},
                                             {0, 189, 255},   {0, 255, 0}, {0, 132, 132},   {224, 224, 224}};
    ColorMapObject* map = GifMakeMapObject(16, colours);
    map->SortFlag = true;
    return map;
}

bool write(const std::string& path, int width, int height, const std::vector<Image>& images)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (gif == nullptr)
        return false;
    bool extensions = false;
    for (const Image& i : images)
        extensions = extensions || i.transparent >= 0;
    EGifSetGifVersion(gif, extensions); // GIF87a unless an extension needs 89a
    ColorMapObject* global = palette();
    bool ok = EGifPutScreenDesc(gif, width, height, 4, 0, global) == GIF_OK;
    for (const Image& i : images) {
        if (ok && i.transparent >= 0) {
            GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, i.transparent};
            GifByteType block[4];
            EGifGCBToExtension(&gcb, block);
            ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block) == GIF_OK;
        }
        ColorMapObject* local = i.localMap ? palette() : nullptr;
        ok = ok && EGifPutImageDesc(gif, i.left, i.top, i.width, i.height, i.interlace, local) == GIF_OK;
        // A picture of diagonal colour bands, so every colour and many run lengths occur.
        std::vector<GifPixelType> line(size_t(i.width));
        for (int y = 0; ok && y < i.height; ++y) {
            for (int x = 0; x < i.width; ++x)
                line[size_t(x)] = GifPixelType(((x + y) / 3) % 16);
            ok = EGifPutLine(gif, line.data(), i.width) == GIF_OK;
        }
        if (local != nullptr)
            GifFreeMapObject(local);
    }
    GifFreeMapObject(global);
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

std::string deflate(const std::string& text)
{
    uLongf size = compressBound(uLong(text.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
              uLong(text.size()), 9);
    packed.resize(size);
    return packed;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
        start = end + 1;
    }
    return out;
}

bool writeGifs(const std::string& dir)
{
    return write(dir + "/solution.gif", 56, 28, {{0, 0, 56, 28}})
           && write(dir + "/pixel.gif", 1, 1, {{0, 0, 1, 1}})
           && write(dir + "/interlaced.gif", 20, 19, {{0, 0, 20, 19, true}})
           && write(dir + "/local-map.gif", 16, 16, {{0, 0, 16, 16, false, true}})
           && write(dir + "/transparent.gif", 16, 16, {{2, 2, 12, 12, false, false, 0}})
           && write(dir + "/two-images.gif", 16, 8, {{0, 0, 8, 8}, {8, 0, 8, 8}})
           && write(dir + "/off-screen.gif", 8, 8, {{4, 4, 8, 8}});
}

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path data = argv[1];
    const fs::path out = argv[2];
    for (const char* target :
         {"strtoint", "stringlist", "decompress", "pieceset", "catalogue", "gif", "gridfile"})
        fs::create_directories(out / target);

    const std::string pieces = readFile(data / "pento.txt");
    const std::string figures = readFile(data / "pentx.txt");
    bool ok = !pieces.empty() && !figures.empty();
    ok = ok && writeFile(out / "stringlist/pento.txt", pieces)
         && writeFile(out / "stringlist/pentx.txt", figures);
    ok = ok && writeFile(out / "decompress/pento.z", deflate(pieces))
         && writeFile(out / "decompress/pentx.z", deflate(figures));
    ok = ok && writeFile(out / "pieceset/pento.txt", pieces);
    // Selection 0, 12 ("Elefant", whose section comes early) and 0xFF, read as -1: nothing
    // selected, so the first entry.
    for (int selection : {0, 12, 255})
        ok = ok
             && writeFile(out / ("catalogue/pentx-" + std::to_string(selection) + ".txt"),
                          std::string(1, char(selection)) + figures);
    int n = 0;
    const std::vector<std::string> pieceLines = lines(pieces);
    for (const std::string& line : std::set<std::string>(pieceLines.begin(), pieceLines.end()))
        ok = ok && writeFile(out / ("strtoint/line" + std::to_string(++n)), line);
    ok = ok && writeGifs((out / "gif").string());
    if (fs::is_directory(data / "pictures"))
        for (const fs::directory_entry& e : fs::directory_iterator(data / "pictures"))
            if (e.path().extension() == ".gif")
                fs::copy_file(e.path(), out / "gif" / e.path().filename(),
                              fs::copy_options::overwrite_existing);
    if (!ok)
        std::fprintf(stderr, "pentomino-fuzz-seeds: cannot write the seeds into %s\n", argv[2]);
    return ok ? 0 : 1;
}
