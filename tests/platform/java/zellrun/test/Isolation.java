package zellrun.test;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

// Loads a class of another folder in a loader of its own, apart from the class path, so that the
// classes it names (and the JNI FindClass of its native methods) come from that folder.
public final class Isolation {
    static Class<?> load(String folder, String name) throws Exception {
        URLClassLoader loader = new URLClassLoader(new URL[] {new File(folder).toURI().toURL()}, null);
        return Class.forName(name, true, loader);
    }
}
