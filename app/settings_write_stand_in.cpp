#include "app/settings_write_stand_in.h"

#include "platform/atomic_file.h"

#include <span>

// Weak, so that the real writer replaces it at link time once it exists. It writes the
// nineteen keys in file order and keeps nothing else of an existing file.
__attribute__((weak)) bool writeSettings(const std::string& path, const Settings& s)
{
    std::string text = "[General]\r\n";
    text += "caracteres=" + std::to_string(s.charsetCode) + "\r\n";
    text += "Color fondo=" + std::to_string(s.favouriteBackground) + "\r\n";
    text += "Regleta=" + std::to_string(s.rulerKind) + "\r\n";
    text += "Idioma=" + std::to_string(s.language) + "\r\n";
    text += "[Config Copia]\r\n";
    const char* keys[15] = {"Colfondo",   "Colfuente",   "Fuente",        "Tama\xC3\xB1o",
                            "Negrita",    "Italica",     "Subrayado",     "Tachado",
                            "Leading",    "Texto",       "Imagen",        "Icono",
                            "Alineacion", "Tipo Numero", "Permite Numero"};
    for (int k = 0; k < 15; ++k)
        text += std::string(keys[k]) + "=" + std::to_string(s.copySwitches[k]) + "\r\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return writeFileAtomically(path, std::span<const std::uint8_t>(bytes, text.size())).ok();
}
