#pragma once

#include <QList>
#include <QStringList>

class FeatureHost;

/** A feature of the main window: its installer and the ids of the items it needs to be there. */
struct Feature
{
    const char *name;
    void (*install)(FeatureHost &host);
    /** Ids (app/ActionIds.h) the installer looks up: the window's anchors and other features' items. */
    QList<const char *> needs;
};

/** The features in install order, which is their order in the menus. */
const QList<Feature> &features();

/** The needs of the feature that the host does not have; empty when it can be installed. */
QStringList missingNeeds(const FeatureHost &host, const Feature &feature);

/** Installs every feature in order; a need not met is a fault of the table and stops the program. */
void installFeatures(FeatureHost &host);
