#pragma once

#include <QDialog>

/** Website and mail addresses of the maker, shared by the Help menu and the About box. */
namespace VantorLinks {
inline constexpr char kWebsite[] = "https://www.vantor.example.com/";
inline constexpr char kLabs[] = "https://labs.vantor.example.com/";
inline constexpr char kStudio[] = "https://studio.vantor.example.com/";
inline constexpr char kMail[] = "mailto:quillo@vantor.example.com";
} // namespace VantorLinks

/** The modal About box: product name, version line, web and mail links. */
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
};
