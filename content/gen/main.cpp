// zellrun-content-gen: builds the content pack from the manifest and the string tables: every
// atlas drawn by its picture recipes (FrameArt.h), the particle textures, the bitmap fonts, the
// sounds and music synthesised from their recipes and encoded as MP3 (SoundRecipes.h, MusicScore.h),
// the string tables, the system fonts and the configuration.
//
//   zellrun-content-gen --manifest FILE --strings DIR --out DIR
//                       --bold-font TTF --mono-font TTF --cjk-font TTF
//
// --bold-font sets the bitmap fonts' Latin glyphs and the words on pictures; --mono-font becomes
// the "mono" system font; --cjk-font supplies every glyph the bold font lacks and becomes the
// "fallback" system font. Without the CJK font file the pack is built without those glyphs and that
// font, with a notice. Prints one line per atlas and font; errors go to stderr with exit code 1 (2
// for a bad command line).

#include "content/gen/AtlasPainter.h"
#include "content/gen/FontMaker.h"
#include "content/gen/Mp3Writer.h"
#include "content/gen/MusicScore.h"
#include "content/gen/PackFiles.h"
#include "content/gen/ParticlePainter.h"
#include "content/gen/TextGlyphs.h"
#include "content/gen/Typeface.h"
#include "content/pack/Manifest.h"
#include "content/pack/StringTable.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;
using namespace contentgen;

namespace {

// Every field is required, even cjkFont: its file may be absent, but parseOptions refuses an empty
// path.
struct Options {
    std::string manifest, strings, out, boldFont, monoFont, cjkFont;
};

// Reads the command line as name and value pairs. The table of member pointers serves both the
// parsing and the closing check that nothing is missing, so a new option needs just a field and a
// table row here. A repeated option keeps its last value, and an empty value counts as missing.
bool parseOptions(int argc, char** argv, Options& o) {
    const std::pair<const char*, std::string Options::*> kOptions[] = {
        {"--manifest", &Options::manifest},   {"--strings", &Options::strings},     {"--out", &Options::out},
        {"--bold-font", &Options::boldFont}, {"--mono-font", &Options::monoFont}, {"--cjk-font", &Options::cjkFont},
    };
    for (int i = 1; i < argc; i += 2) {
        bool known = false;
        for (const auto& [name, field] : kOptions) {
            // The i + 1 < argc test makes a name without a value fail like an unknown one.
            if (std::strcmp(argv[i], name) == 0 && i + 1 < argc) {
                o.*field = argv[i + 1];
                known = true;
            }
        }
        if (!known) return false;
    }
    for (const auto& option : kOptions) {
        if ((o.*option.second).empty()) return false;
    }
    return true;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "zellrun-content-gen: %s\n", message.c_str());
    return 1;
}

// Each code gets a leading space and at least four hex digits, so 0x41 becomes " U+0041" and the
// list can follow a colon directly.
std::string codePoints(const std::vector<char32_t>& codes) {
    std::string text;
    for (char32_t c : codes) {
        char u[16];
        std::snprintf(u, sizeof u, " U+%04X", static_cast<unsigned>(c));
        text += u;
    }
    return text;
}

// Builds the whole pack in one run() call. It holds the font library and the open faces that the
// writing steps share, and keeps references to the options and the manifest, so both must outlive
// it.
class PackBuilder {
public:
    PackBuilder(const Options& options, const content::Manifest& manifest)
        : m_options(options), m_manifest(manifest), m_bold(m_library), m_cjk(m_library) {}

    int run() {
        // The mono font isn't used until writeFiles copies it near the end; checking it here stops
        // the run before anything is written.
        for (const std::string& font : {m_options.boldFont, m_options.monoFont}) {
            if (!fs::is_regular_file(font)) return fail("missing font file " + font);
        }
        std::string error;
        if (!m_bold.open(m_options.boldFont, error)) return fail(error);
        const bool haveCjk = fs::is_regular_file(m_options.cjkFont);
        // An absent CJK file is accepted, but one that exists and can't be opened ends the run.
        if (haveCjk && !m_cjk.open(m_options.cjkFont, error)) return fail(error);
        if (!haveCjk) {
            std::printf("[content] notice: no CJK font at %s: its glyphs are left out\n", m_options.cjkFont.c_str());
        }

        // Both languages are read before the fonts are made, because the glyph set handed to
        // writeFonts is derived from these tables.
        std::vector<content::StringTable> tables(2);
        const std::string names[2] = {content::kStringTable, content::localizedName(content::kStringTable)};
        for (int i = 0; i < 2; ++i) {
            if (!content::readStringTable(m_options.strings + "/" + names[i], tables[i], error)) return fail(error);
        }

        std::error_code ec;
        // Making the fonts folder also makes the pack folder above it. With an error code passed,
        // file system failures come back in ec instead of as exceptions, and folders that already
        // exist are no error.
        fs::create_directories(m_options.out + "/fonts", ec);
        if (ec) return fail("cannot make " + m_options.out + ": " + ec.message());

        // m_cjk exists even when its file doesn't, so a null pointer is what tells the later steps
        // that there is no CJK face.
        WordFaces faces{m_bold, haveCjk ? &m_cjk : nullptr};
        // The && chain fixes the order and stops at the first step that fails, leaving its message
        // in error. writeFiles must stay last because it copies the manifest that marks the pack
        // as complete.
        const bool written = writeAtlases(faces, error) && writeTextures(error) &&
                             writeFonts(textGlyphSet(tables), haveCjk ? &m_cjk : nullptr, error) && writeSounds(error) &&
                             writeFiles(names, haveCjk, error);
        if (!written) return fail(error);
        std::printf("[content] pack written to %s\n", m_options.out.c_str());
        return 0;
    }

private:
    std::string out(const std::string& name) const { return m_options.out + "/" + name; }

    // Paints each variant of an atlas as an atlas of its own. A frame without a recipe is reported
    // and doesn't stop the run; a failed writeAtlas does.
    bool writeAtlases(WordFaces& faces, std::string& error) {
        for (const content::ManifestAtlas& atlas : m_manifest.atlases) {
            for (const std::string& variant : content::atlasVariants(atlas)) {
                AtlasSummary s;
                if (!writeAtlas(atlas, variant, faces, m_options.out, s, error)) return false;
                std::printf("[content] atlas %s: %d frames, %dx%d\n", variant.c_str(), s.frames, s.width, s.height);
                for (const std::string& frame : s.unknownFrames) {
                    std::printf("[content] notice: no recipe draws %s: a labelled card stands in\n", frame.c_str());
                }
            }
        }
        return true;
    }

    bool writeTextures(std::string& error) {
        int written = 0;
        for (const content::ManifestTexture& t : m_manifest.textures) {
            if (t.shape == content::TextureShape::AtlasPage) continue;  // written with its atlas
            if (!writeParticleTexture(t, m_options.out, error)) return false;
            ++written;
        }
        std::printf("[content] textures: %d particle textures\n", written);
        return true;
    }

    // Gaps in a font don't fail the build: characters skipped for want of a CJK font are a notice
    // on stdout, while those found in no font are a warning on stderr with their code points.
    bool writeFonts(const std::u32string& textGlyphs, Typeface* fallback, std::string& error) {
        for (const content::ManifestFont& font : m_manifest.fonts) {
            FontSummary s;
            if (!writeBitmapFont(font, m_bold, fallback, textGlyphs, m_options.out, s, error)) return false;
            std::printf("[content] font %s: %d glyphs, %dx%d\n", font.name.c_str(), s.glyphs, s.width, s.height);
            if (s.skippedWithoutFallback > 0) {
                std::printf("[content] notice: %s leaves out %d characters (no CJK font)\n", font.name.c_str(),
                            s.skippedWithoutFallback);
            }
            if (!s.inNoFace.empty()) {
                std::fprintf(stderr, "[content] warning: %s: characters in no font:%s\n", font.name.c_str(),
                             codePoints(s.inNoFace).c_str());
            }
        }
        return true;
    }

    bool writeSounds(std::string& error) {
        std::vector<const SoundRecipe*> recipes;
        for (const std::string& name : m_manifest.sounds) recipes.push_back(findEffect(name));
        for (const std::string& name : m_manifest.music) recipes.push_back(findMusic(name));
        const size_t effects = m_manifest.sounds.size();
        for (size_t i = 0; i < recipes.size(); ++i) {
            // The recipes list holds the effects first and then the music, so later indexes belong
            // to the music list: with 10 effects, i = 12 is music[2].
            const std::string& name = i < effects ? m_manifest.sounds[i] : m_manifest.music[i - effects];
            // A null entry is a name without a recipe. It is met only when its turn comes, so the
            // sounds before it are already written.
            if (!recipes[i]) {
                error = "no recipe for the sound " + name;
                return false;
            }
            SoundBuffer buffer(recipes[i]->seconds, recipes[i]->looped);
            for (const Tone& tone : recipes[i]->tones) buffer.add(tone);
            if (!writeMp3(buffer.finish(recipes[i]->peak), recipes[i]->kilobitsPerSecond, out(name), error)) return false;
        }
        std::printf("[content] sounds: %zu effects, %zu music tracks\n", effects, recipes.size() - effects);
        return true;
    }

    // String tables, system fonts, the configuration and, last, the manifest, which marks the pack
    // as complete for the build.
    bool writeFiles(const std::string (&tableNames)[2], bool haveCjk, std::string& error) {
        for (int i = 0; i < 2; ++i) {
            if (!copyFile(m_options.strings + "/" + tableNames[i], out(tableNames[i]), error)) return false;
        }
        for (const content::ManifestSystemFont& f : m_manifest.systemFonts) {
            const bool mono = f.role == content::SystemFontRole::Mono;
            // Mono fonts have their own source file, so only the other roles depend on the CJK
            // font.
            if (!mono && !haveCjk) {
                std::printf("[content] notice: fonts/%s left out (no CJK font)\n", f.file.c_str());
                continue;
            }
            if (!copyFile(mono ? m_options.monoFont : m_options.cjkFont, out("fonts/" + f.file), error)) return false;
        }
        // The manifest is copied only once the configuration is written, and so after every other
        // step has succeeded.
        return writeConfiguration(out("config_app.plist"), error) &&
               copyFile(m_options.manifest, out("manifest"), error);
    }

    const Options& m_options;
    const content::Manifest& m_manifest;
    // Declared before the faces: they are constructed with it, and members are destroyed in
    // reverse order, so the faces go before the library.
    FontLibrary m_library;
    Typeface m_bold;
    Typeface m_cjk;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: zellrun-content-gen --manifest FILE --strings DIR --out DIR"
                     " --bold-font TTF --mono-font TTF --cjk-font TTF\n");
        return 2;
    }
    content::Manifest manifest;
    std::vector<std::string> errors;
    if (!content::readManifestFile(options.manifest, manifest, errors)) {
        for (const std::string& e : errors) std::fprintf(stderr, "%s: %s\n", options.manifest.c_str(), e.c_str());
        return 1;
    }
    // The temporary builder is destroyed at the end of this statement. That matters because
    // cairo's static data may be reset only when no cairo objects remain, so the builder mustn't
    // be kept in a variable that lives past the reset.
    const int status = PackBuilder(options, manifest).run();
    cairo_debug_reset_static_data();
    return status;
}
