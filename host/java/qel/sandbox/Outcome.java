package qel.sandbox;

/** How a request to a sandbox ends. */
public enum Outcome { SUCCESS, FAILURE, CANCELLED }
