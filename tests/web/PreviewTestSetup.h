#pragma once

#include "app/Document.h"
#include "editor/zkRichEdit.h"
#include "support/HostWindow.h"
#include "support/WindowFixture.h"
#include "web/PreviewWin.h"

#include <QtTest>

/** The start of a preview test (init()): the document model at its defaults and the main window shown and active. */
inline void openPreviewWindow(HostWindow &main)
{
    document() = DocumentModel{};
    main = WindowFixture::makeHostWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.widget()));
}

/**
 * The end of one (cleanup()): the text is marked unmodified so that closing asks nothing, and the
 * main window is closed as a user closes it, which must close its preview too.
 */
inline void closePreviewWindow(HostWindow &main)
{
    main->editor()->setModified(false);
    main.widget()->close();
    main.reset();
    QVERIFY(!webPreview());
}
