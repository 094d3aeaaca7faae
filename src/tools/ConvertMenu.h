#pragma once

#include <QObject>

class EditingInterface;
class QMenu;

/** Tools > Convert: markup made quotable source or script write statements. */
class ConvertMenu : public QObject
{
    Q_OBJECT

public:
    ConvertMenu(EditingInterface &editor, QObject *parent);
    /** Appends the Convert submenu ("Convert1") with the conversions to the Tools menu. */
    void addTo(QMenu *tools);

public slots:
    void HTMLToSource1Click();
    /** HTML To JS document.write and HTML To ASP Response.Write: the item that fired decides. */
    void HTMLtoJSdocumentwrite1Click();

private:
    EditingInterface &m_editor;
};
